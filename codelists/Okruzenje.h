#pragma once
// What the code-list windows take from the program's shell: whether the session is connected,
// the operator, the operator's rights on a table, the focus-highlight colours and the pictures
// of the data-set states. The shell fills it once the operator has logged in.

#include "platform/core/ansistring.h"
#include "platform/gfx/color.h"

#include <functional>

class TImageList;

struct TPravaNaTabelu {
    bool Unos = false;
    bool Izmjena = false;
    bool Brisanje = false;
};

struct TOkruzenjeSifarnika {
    std::function<bool()> Povezan;
    String KorisnickoIme;
    // 1 Bosnian, 2 Croatian, 3 Serbian, 0 none set.
    int JezikKorisnika = 0;
    std::function<TPravaNaTabelu(const String &korisnik, const String &tabela)> ProvjeriPrava;
    TColor BojaAktivnogPolja = clInfoBk;
    TColor BojaSlovaAktivnogPolja = clWindowText;
    TColor BojaPoljaSamoZaCitanje = clBtnFace;
    TColor BojaSlovaPoljaSamoZaCitanje = clNavy;
    // Pictures of the states browse, edit, insert, inactive, other; none: no picture shown.
    TImageList *SlikeZaStanjeDS = nullptr;
};

extern TOkruzenjeSifarnika OkruzenjeSifarnika;
