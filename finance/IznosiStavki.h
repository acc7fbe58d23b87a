#pragma once
// The money of an invoice item, computed exactly: unit prices are kept to four decimals and the
// amount the fund pays to the cent, a half rounding away from zero (a prescription's in steps of
// 0,05 KM, a half to the even step). Every factor is taken as
// the stored number it reads as (four decimals at most), so that 1,10 is 1,10 and no binary
// fraction bends a cent.

#include "platform/core/numeric.h"

// A medicine's unit price from its price and its margin and tax in percent:
// (margin % + 1) × price × (tax % + 1).
Currency CijenaLijeka(double cijena, double marza, double porez);
// The part of an amount that the fund pays, by its share in percent.
Currency UdioZavoda(double udio, Currency iznos);
// What the fund pays for the item: the quantity times the fund's unit price, to the cent.
Currency PlacaZavod(double kolicina, double cijenaZavoda);
// What the fund pays for a prescription: the quantity times the purchase price with its margin
// and tax, the fund's share of that less the participation once, in steps of 0,05 KM, a half to
// the even step.
Currency CijenaRecepta(double kolicina, double cijena, double marza, double porez, double udio, double participacija);
// What the fund pays for a refunded prescription: one unit of the purchase price with its margin
// and tax, the fund's share of that less the participation, to the cent.
Currency CijenaReceptaRefundacije(double cijena, double marza, double porez, double udio, double participacija);
// What the fund pays for an aid: the approved amount per unit less the patient's percent of it,
// times the whole quantity, to the cent.
Currency PlacaZavodPomagala(double cijena, double participacija, int kolicina);
