#pragma once
// The components of a card's tabs that only list what the rest of the fund records about the
// person: contributions paid for him, his medical documents, his change journal and his sick
// leaves. All are read-only queries; a card's data module hands over those its card shows (null
// where it has none). Those bound to the person take his number, and :parJEZIK, where they name
// it, the operator's language. NoviUpitiDokumenata builds them into a card's data module.

class TComponent;
class TOCIQuery;

struct TUpitiDokumenata {
    // Statement items paid by the payers he was registered with, each once (:parJMBG).
    TOCIQuery *UplateDoprinosaSvihObveznika = nullptr;
    // Statement items of the payers whose number begins with a prefix (:parObveznik).
    TOCIQuery *QueryUplateAktivni = nullptr;
    // Contributions per insured person from every payer (:parJMBG).
    TOCIQuery *Uplate_PU_sve = nullptr;
    // The same from the payers by prefix he has a registration row with (:parOBVEZNIK, :parJMBG).
    TOCIQuery *Uplate_PU_Akt = nullptr;
    // Referrals within the canton and to other cantons, treatment abroad, prescriptions.
    TOCIQuery *QueryUnutarKantona = nullptr;
    TOCIQuery *QueryIzvanKantona = nullptr;
    TOCIQuery *QueryInoUputnice = nullptr;
    TOCIQuery *QueryLijekovi = nullptr;
    // Approvals for orthopaedic aids, and the aids issued.
    TOCIQuery *QueryPomPotvrde = nullptr;
    TOCIQuery *QueryPomagala = nullptr;
    // His general certificates in force, oldest first (:parOSIGID).
    TOCIQuery *OpstePotvrdeQuery = nullptr;
    // His change journal, newest first (:parOSIGID).
    TOCIQuery *PromjenePodatakaQuery = nullptr;
    // His sick leaves, and the income refunds of one (:parJMBG, :prvidan).
    TOCIQuery *QueryBolovanja = nullptr;
    TOCIQuery *QueryRefBol = nullptr;
};

// Where a card lists otherwise than the domestic card.
struct TRazlikeDokumenata {
    // The payments are those of the foreign institutions ("IOS") he has a registration row with,
    // only positive amounts, whatever their period; the card lists none of the payer in force
    // and no contributions per insured person.
    bool UplateInoUstanova = false;
    // Their amounts as the text "1.234,50" the server makes, not as amounts in KM.
    bool IznosTekstom = false;
    // Referrals to other cantons and treatment abroad are listed.
    bool IzvanKantona = true;
    // The approvals for aids of every status, without their duration, quantity and amount; an
    // issued aid only when the aid is known.
    bool SvaOdobrenjaPomagala = false;
};

// The components into `modul` under their names; those the card does not list stay null.
TUpitiDokumenata NoviUpitiDokumenata(TComponent *modul, const TRazlikeDokumenata &razlike = {});
