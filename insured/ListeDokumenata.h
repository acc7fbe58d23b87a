#pragma once
// The lists of the cards' tabs of payments, documents, journal and sick leaves as the cards show
// them: each card takes them whole or with the differences it shows.

#include "insured/KartonDokumenti.h"

#include <initializer_list>

TListaDokumenata ListaUnutarKantona();
TListaDokumenata ListaIzvanKantona();
TListaDokumenata ListaInoUputnica();
TListaDokumenata ListaLijekova();
TListaDokumenata ListaPomPotvrda();
TListaDokumenata ListaPomagala();
TListaDokumenata ListaOpstihPotvrda();
TListaDokumenata ListaPromjena();
TListaDokumenata ListaBolovanja();
TListaDokumenata ListaRefundacija();
// The payments of the foreign institutions, on the cards of persons registered through them.
TListaDokumenata ListaUplataInoUstanova();

// The list without the columns of these fields.
TListaDokumenata BezKolona(TListaDokumenata lista, std::initializer_list<const char *> polja);
// The list with the column of `polje` moved right after that of `iza`.
TListaDokumenata KolonaIza(TListaDokumenata lista, const char *polje, const char *iza);
