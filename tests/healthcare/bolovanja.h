#pragma once
// What the tests of the sick-leave and refund windows share: a payer with its employees and their
// sick leaves, notes and a refund, written before each suite and removed after it (the browses'
// tests count every note), the codes a note names, and the dates the cases turn on.

#include "prozor.h"

#include "platform/core/datetime.h"

namespace bolovanja {

inline const char *const Obveznik = "4290000000721";
inline const char *const Lijecnik = "T72000001";
inline const char *const Dijagnoza = "X72";
inline const char *const Uzrok = "721";  // 80 %
// Registered with the payer: without a sick leave; with one of 01.03.2004 whose notes A (no
// refund) and B (refunded: pay 1200, 160 hours) end on 10.03.2004.
inline const char *const Radnica = "7200000000011";
inline const char *const Radnik = "7200000000022";
// Registered with another payer only.
inline const char *const Strankinja = "7200000000033";
// A sick leave of 01.04.2004 without notes; one of 01.03.2004 with two notes to 10.03.2004.
inline const char *const Prazni = "7200000000077";
inline const char *const Zatvoreni = "7200000000088";
// Sick leaves of 01.01.2004: notes R-1 (01.01.-31.01.), R-2 (01.02.-20.02.), R-3 (20.02.-10.03.);
// R-4 (01.02.-12.02.); R-5 (01.02.-13.02.).
inline const char *const Refundirani = "7200000000044";
inline const char *const Refundirani12 = "7200000000055";
inline const char *const Refundirani13 = "7200000000066";

inline const TDateTime PostojeceBolovanje = EncodeDate(2004, 3, 1);
inline const TDateTime PraznoBolovanje = EncodeDate(2004, 4, 1);
inline const TDateTime BolovanjeRefundiranih = EncodeDate(2004, 1, 1);

}  // namespace bolovanja

class BolovanjaTest : public MaticniProzor {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    testkit::DialogScript dialogs_;
};
