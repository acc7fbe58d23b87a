#pragma once
// The components an insured-person card works on. Each card's data module has them under these
// names, with the statements of its own kind of registration, and hands them to its card.

class TOCIQuery;
class TOCISequence;
class TOCITransactionManager;

struct TUpitiKartona {
    // Carries the person's change.
    TOCITransactionManager *TMOsigLica;
    // The person (:osiguranik), written back through its update object.
    TOCIQuery *OsigLicaQuery;
    // His registration rows in force (its one parameter, his number: :parJMBG on most cards).
    TOCIQuery *TrajOsigQuery;
    // The personal numbers that begin with a prefix (:parPOCETAK), the first first.
    TOCIQuery *NadjiPrviQuery;
    // All his registration rows (its one parameter, his number).
    TOCIQuery *SvePrijaveOsigLicaQuery;
    // Payer, holder and date received of his rows received last (:parOSIGID).
    TOCIQuery *DatumZadnjePrijaveQuery;
    // The other persons of one registration (:parOSIGID, :parNOSIOC, :parOBVEZNIK, :parPRIJAVA).
    TOCIQuery *PrikazClanovaQuery;
};

// The person's health insurance cards and their validations, written through the manager.
struct TUpitiLegitimacija {
    TOCITransactionManager *TMOsigLica;
    // His cards (:parLEGID = his personal number), latest issued first.
    TOCIQuery *LegitimacijaQuery;
    // The validations of one card (:parLEGID = the card's number), latest first.
    TOCIQuery *OvjereLegitimacijaQuery;
    // The validations' table, opened to add one.
    TOCIQuery *SveOvjereQuery;
    TOCISequence *SeqOvjere;
    // The days from now to a date (:parDate).
    TOCIQuery *OdZadnjeOvjereQuery;
};

// The person's certificates, and the end of insurance they set on his registration row that
// needs them.
struct TUpitiPotvrda {
    TOCITransactionManager *TMOsigLica;
    // His certificates (:parSTUID), latest begun first.
    TOCIQuery *OsigPotvrdeQuery;
    TOCISequence *SeqPotvrde;
    // The kinds of certificate (:parJEZIK).
    TOCIQuery *VrstePotvrdaQuery;
    // Sets the end of insurance (:parKRAJOSIG) of his row (:parOSIGID) of a registration
    // (:parOBVEZNIK, :parNOSIOC, :parPRIJAVA).
    TOCIQuery *UpdatePrijavuQuery;
};
