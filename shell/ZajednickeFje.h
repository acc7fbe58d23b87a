#pragma once
// The program's text log: one file per workstation, a level chosen at start, three channels
// that either write a line or do nothing, and the detail writers the forms call. Every line
// is one open-append-close cycle, so the file is complete up to the last line.
//
// The folder that stands for "c:\log\" is the platform's mapped log folder
// (~/.local/share/zepik/log/, see README).

#include "platform/core/ansistring.h"

class TDataSet;

// A log channel: UpisiULog writes, PrazanUpis does nothing.
using TUpisULog = void (*)(const String &text);

extern String DatotekaLoga;
extern int NivoLoga;
extern TUpisULog UpisULogNivo1;  // writes at level 1
extern TUpisULog UpisULogNivo2;  // writes at levels 1 and 2
extern TUpisULog UpisULogNivo3;  // writes at levels 1, 2 and 3

// "c:\log\" + the executable's name with ".log", mapped to the platform's log folder.
String DatotekaLogaPrograma();

// Sets the log file; creates it empty when missing (not its folder: EInOutError then).
void PostaviDatotekuLoga(const String &path);
// 1, 2 or 3; any other value is level 4, at which nothing is written.
void PostaviNivoLoga(int level);

void UpisiULog(const String &text);
void PrazanUpis(const String &text);
// Appends one line to any file, creating it when missing.
void UpisiUDatotekuLoga(const String &fileName, const String &text);

// The detail writers write only at level 3.
void ZapisiGreskuULog(const String &unit, const String &procedure, const String &error,
                      const String &data);
void ZapisiPodatkeULog(const String &unit, const String &procedure, const String &data);
// The current record of the data set; true when the line was written.
bool ZapisiSlogULog(TDataSet *dataSet);
void ZapisiGreskuSlogaULog(TDataSet *dataSet, const String &message);
