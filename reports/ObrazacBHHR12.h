#pragma once
// Form BH/HR 12, the flat-rate months claimed from the Croatian carriers: A4 landscape, one list
// per foreign institution from a new page numbered 1, ten persons a page, and each page's total
// of months in its footer ("Ukupno mjeseci:"). Its preview opens maximised at 100 %.

class TComponent;
class TRepDataPipeline;
class TRepReport;

// The report over the list query's pipeline ("repReport1").
TRepReport *NoviObrazacBHHR12(TComponent *owner, TRepDataPipeline *pipeline);
