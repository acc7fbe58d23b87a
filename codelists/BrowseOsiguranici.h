#pragma once
// The insured-person pick: a search over the persons of one group (all persons, the domestic or
// foreign insured, holders, persons to insure, persons with a sick list, workers abroad and
// their families) by any of the person's data. The group is the caller's selection mode.

#include "shell/PretragaZaIzbor.h"

class TOCIQuery;

class TPregledosigForm : public TPretragaZaIzborForm {
public:
    explicit TPregledosigForm(TComponent *AOwner);
    static const TOpisPretrage &OpisPretrage();

    // The group queries; a search copies the mode's one into SearchQuery.
    TOCIQuery *PregledOsigLica;
    TOCIQuery *PregledInoOsigLica;
    TOCIQuery *PregledNosioca;
    TOCIQuery *PregledInoNosioca;
    TOCIQuery *PregledNeosiguranihLica;
    TOCIQuery *PregledNosiocaBolListova;
    TOCIQuery *PregledLicaSaBolListom;
    TOCIQuery *PregledClanovaOsigSaBolListom;
    TOCIQuery *PregledLisaSaBoravkomUIno;
    TOCIQuery *ZaPregledQuery;
    TOCIQuery *SearchQuery;
    TDataSource *DSSearch;

    const String &ModIzbora() const { return modIzbora_; }
    // Sets the mode's group query and caption; the list stays empty until the first search.
    void PostaviModIzbora(const String &mod);

    void PretraziTabelu(int kolona) override;

private:
    TOCIQuery *osnovniUpit() const;
    void postaviOsnovniUpit();

    String modIzbora_;
};

extern TPregledosigForm *PregledosigForm;

// `mod` selects the group ("1" to "9"; anything else: every person). On OK fills the personal
// number, the foreign id (into `mod`), the first name and the surname from the chosen row and
// returns true; otherwise leaves them alone.
bool OsiguraniciIzbor(String &osig_id, String &mod, String &osig_ime, String &osig_prezime);
