#pragma once
// The components an insured-person card works on. Each card's data module has them under these
// names, with the statements of its own kind of registration, and hands them to its card.

class TOCIQuery;
class TOCITransactionManager;

struct TUpitiKartona {
    // Carries the person's change.
    TOCITransactionManager *TMOsigLica;
    // The person (:osiguranik), written back through its update object.
    TOCIQuery *OsigLicaQuery;
    // His registration rows in force (:parJMBG).
    TOCIQuery *TrajOsigQuery;
    // The personal numbers that begin with a prefix (:parPOCETAK), the first first.
    TOCIQuery *NadjiPrviQuery;
    // All his registration rows (:parJMBG).
    TOCIQuery *SvePrijaveOsigLicaQuery;
    // Payer, holder and date received of his rows received last (:parOSIGID).
    TOCIQuery *DatumZadnjePrijaveQuery;
    // The other persons of one registration (:parOSIGID, :parNOSIOC, :parOBVEZNIK, :parPRIJAVA).
    TOCIQuery *PrikazClanovaQuery;
};
