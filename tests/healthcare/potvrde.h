#pragma once
// What the tests of the approvals window and of the approval pick share: two persons and their
// approvals of several kinds, one deleted and one whose number a cancelled referral carries
// (fixture.sql), written anew before each test, and the kinds AD and AK beside the seeded ones.

#include "prozor.h"

namespace potvrde {

// Ana: T-AB-1 (AB), T-AA-1 (AA), T-AC-2 (AC, aid 2) and the deleted T-AB-OBR (AB). Edin: T-AC-1
// (AC, aid 1, institution 0690501) and A-STORNO (AB), the number of a cancelled referral.
inline const char *const Ana = "7100000000011";
inline const char *const Edin = "7100000000022";
inline const char *const Komisija = "1090201";

// The approval's column as stored.
std::string kolona(const char *broj, const char *kolona);

}  // namespace potvrde

class PotvrdeTest : public MaticniProzor {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    testkit::DialogScript dialogs_;
};
