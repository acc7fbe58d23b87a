#pragma once
// A printer's settings as the platform's print calls pass them: the device mode (which paper,
// which way round, how many copies, from which tray), the names that pick a device, and the
// paper forms a print server keeps. Measures of paper are in tenths of a millimetre, those of
// forms in thousandths; paper and bin codes are the platform's numbers.

#include "platform/core/ansistring.h"
#include "platform/gfx/types.h"
#include "platform/print/orientation.h"

// The fields of a device mode that hold a value.
inline constexpr unsigned DM_ORIENTATION = 0x0001;
inline constexpr unsigned DM_PAPERSIZE = 0x0002;
inline constexpr unsigned DM_PAPERLENGTH = 0x0004;
inline constexpr unsigned DM_PAPERWIDTH = 0x0008;
inline constexpr unsigned DM_COPIES = 0x0100;
inline constexpr unsigned DM_DEFAULTSOURCE = 0x0200;
inline constexpr unsigned DM_DUPLEX = 0x1000;
inline constexpr unsigned DM_FORMNAME = 0x10000;

inline constexpr int DMORIENT_PORTRAIT = 1;
inline constexpr int DMORIENT_LANDSCAPE = 2;
inline constexpr int DMDUP_SIMPLEX = 1;
inline constexpr int DMDUP_VERTICAL = 2;    // turned over the long edge
inline constexpr int DMDUP_HORIZONTAL = 3;  // turned over the short edge
inline constexpr int DMPAPER_LETTER = 1;
inline constexpr int DMPAPER_A4 = 9;
inline constexpr int DMPAPER_USER = 256;  // codes from here on are sizes of their own
inline constexpr int DMBIN_AUTO = 7;

struct TDeviceMode {
    String DeviceName;
    unsigned Fields = 0;
    int Orientation = DMORIENT_PORTRAIT;
    int PaperSize = 0;
    int PaperLength = 0;
    int PaperWidth = 0;
    int Copies = 1;
    int DefaultSource = 0;
    int Duplex = DMDUP_SIMPLEX;
    String FormName;

    friend bool operator==(const TDeviceMode &, const TDeviceMode &) = default;
};

// Which device a print-setup dialog starts on and which one the user chose.
struct TDeviceNames {
    String Driver;
    String Device;
    String Output;  // the port
    bool Default = false;
};

// A paper form of a printer. User forms are the ones a program defines.
inline constexpr unsigned FORM_USER = 0;
struct TFormInfo1 {
    unsigned Flags = FORM_USER;
    String Name;
    TPoint Size;          // thousandths of a millimetre
    TRect ImageableArea;  // thousandths of a millimetre
};

// The paper a device mode asks for, portrait, in tenths of a millimetre: its own width and
// length when the mode carries both, else the size of its paper code; an unknown code gives
// A4. Printers with papers of their own look those up first.
TPoint DeviceModePaperSize(const TDeviceMode &mode);
