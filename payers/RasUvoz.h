#pragma once
// The import of a RAS file into the staging tables ras_file_t, ras_file_s and ras_file_p. The
// file goes in whole in one transaction of the main session's TMZozizoviv: it is there entirely
// or not at all, and may be imported again after a failure. The codes of T and S records are
// checked against their lists as they are written; the payments, sent to the server in arrays,
// are checked by the database once they are all there, in one statement for the file.

#include "payers/RasCitac.h"
#include "platform/core/object.h"

#include <vector>

class TOCIQuery;

enum class TIshodUvoza {
    Uvezena,
    VecUnesena,    // its key is in ras_file_t: nothing read, nothing written
    BezZaglavlja,  // nothing written
    Prekinuta,     // a count that is no whole number: nothing written
};

struct TRezultatUvoza {
    TIshodUvoza Ishod = TIshodUvoza::Uvezena;
    String Kljuc;
    std::vector<TPorukaRas> Poruke;  // what the clerk is to be told, in order
};

class TUvozRas : public TComponent {
public:
    explicit TUvozRas(TComponent *AOwner);

    // Reads the file at the path. A file that cannot be read or a database error rolls back
    // whatever was written and is raised.
    TRezultatUvoza Ucitaj(const String &putanja);

    TOCIQuery *QueryProvjera;
    TOCIQuery *QueryTZagl, *QuerySZagl, *QueryPTip, *QueryGreskeP, *QueryT, *QueryS;
    TOCIQuery *QuerySifBanke, *QuerySifKantona, *QuerySifOpcine, *QueryVrstaPrihoda;

    // How many payments go to the server in one array.
    static constexpr int VelicinaPaketa = 1000;
};

// The lookups of the codes of T and S records: a bank, a canton, a municipality, a public
// revenue kind, each by :sifra.
void NoveProvjereSifaraRas(TComponent *owner, TOCIQuery *&banka, TOCIQuery *&kanton, TOCIQuery *&opcina,
                           TOCIQuery *&vrstaPrihoda);

// The bytes of a file, read whole (EFOpenError when it cannot be read).
std::string ProcitajDatoteku(const String &putanja);
