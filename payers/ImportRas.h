#pragma once
// "Import RAS datoteka": the banks' payment files waiting in the import folder of the import
// share are read into the staging tables one file at a time (RasUvoz.h), reviewed
// (PregledRas.h) and moved to the archive folder. The second page lists the imported files; as
// a modal dialog on that page the window is the pick of an imported file.

#include "platform/core/datetime.h"
#include "platform/ui/form.h"

class TBitBtn;
class TButton;
class TDBGrid;
class TDataSource;
class TFileListBox;
class TLabel;
class TOCIQuery;
class TOpenDialog;
class TPageControl;
class TPanel;
class TTabSheet;
class TUvozRas;

class TImportRASFileForm : public TForm {
public:
    explicit TImportRASFileForm(TComponent *AOwner);

    TPageControl *PageControl1;
    TTabSheet *TabSheet1, *TabSheet2;
    TFileListBox *FileList;
    TLabel *lblDatotekaPrimljena, *lblDatotekaZaDan, *lblDatumDatoteke;
    TButton *Button1, *Button3, *Button2;
    TDBGrid *DBGrid1;
    TPanel *PanelOK, *PanelIzlaz;
    TBitBtn *btnOK, *btnCancel, *BtnIzlaz;
    TOpenDialog *OtvoriDatoteku;
    TOCIQuery *QueryPregRas;
    TDataSource *DSPregledRas;
    TUvozRas *Uvoz;

    // The import share ("\\server\home"), its import folder ("ras") and archive folder.
    String Share;
    String UvozniFolder() const;
    String ArhivskiFolder() const;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void FormDestroy(TObject *Sender);
    void PageControl1Change(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Button2Click(TObject *Sender);
    void FileListClick(TObject *Sender);
    void DSPregledRasDataChange(TObject *Sender);
    void btnOKClick(TObject *Sender);
    // Imports the file, tells the clerk what the import found, shows its records and archives
    // it; a file that was not imported stays where it is.
    void UcitajDatoteku(const String &putanja);
    // The pick: the modal dialog on the list of imported files.
    void PostaviIzbor();

private:
    bool povezan();
    void arhiviraj(const String &putanja, const String &kljuc);
    bool izbor_ = false;
};

// The pick of an imported file: true with its key and the date its key gives.
bool IzaberiRasDatoteku(String &kljuc, TDateTime &datum);
// The date a key or path gives, as the window shows it; nine blanks when it gives none.
String TekstDatumaDatoteke(const String &kljuc);
