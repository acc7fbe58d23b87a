#pragma once
// Which way round a page prints. Apart from the device mode, so that report pages can name it
// without the printer's other records.

enum TPrinterOrientation { poPortrait, poLandscape };
