#pragma once
// The main window: menu, one page per look with its preview, the shared
// dialogs, StyleTag, and the start-up (FormCreate) and closing steps.

#include "export/CaptureSource.h"
#include "platform/Audio.h"
#include "platform/Dialogs.h"
#include "render/XPMenu.h"
#include "ui_Unit1.h"

#include <QMainWindow>
#include <QString>
#include <functional>

namespace vbm {

class TForm2;
class TForm4;
class TForm7;

class TForm1 : public QMainWindow, public Ui::TForm1, public TCaptureSource {
    Q_OBJECT
public:
    // musicFolder holds the music file start-up wrote and ends in a separator;
    // the audio layer is chosen by the caller.
    TForm1(TAudio& audio, const QString& musicFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    static QString Title();
    static QString MusicFileName() { return QStringLiteral("music.xm"); }

    // The look the save dialog exports: "Windows", "XP", "Glass", "Office", "CheckBox", "RadioButton".
    QString StyleTag;

    TFontDialog FontDialog1;
    TFontDialog FontDialog2;
    TColorDialog ColorDialog1;
    TOpenDialog OpenDialog1;

    // The other windows, created after this one by the entry.
    TForm2* Form2 = nullptr;
    TForm4* Form4 = nullptr;
    TForm7* Form7 = nullptr;

    // The music file is deleted on exit; a second program that only borrows
    // the window (the headless exporter) leaves the running program's file alone.
    bool DeletesMusicFile = true;

    // True when FormCreate ended the start (wrong audio version, no output device).
    bool StartupFailed() const { return FStartupFailed; }

    void FormCreate();
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy();
    void Exit1Click();
    void About1Click();

    // Shared by the six "Clear" links.
    void Label12MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label12MouseLeave(TObject* Sender);

    // Gradient page.
    void Edit2Change();
    void Label12Click();
    void Button11Click();
    void JvSpinEdit1Change();
    void JvSpinEdit2Change();
    void Button14Click();
    void Button13Click();
    void dxButton9Click();
    void ListBox1Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void JvSpinEdit3Change();
    void CheckBox1Click();
    void CheckBox6Click();
    void ComboBox4Change();
    void CheckBox7Click();
    void Button12Click();
    void Button10MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // XP page.
    void Edit3Change();
    void Label22Click();
    void Button5Click();
    void JvSpinEdit4Change();
    void JvSpinEdit5Change();
    void Button15Click();
    void Button18Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button16Click();

    // Office page.
    // The office look, painted over both office previews while the page is shown.
    TXPMenu* XPMenu1 = nullptr;
    void OfficeEditChange();
    void Label25Click();
    void JvXPButton3Click();
    void JvSpinEdit8Change();
    void JvSpinEdit9Change();
    void CheckBox9Click();
    void JvXPButton1Click();
    void JvXPButton4Click();
    void JvXPButton2Click();
    void OfficeButtonGlyphMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TabSheet1Show(TObject* Sender);
    void TabSheet1Hide(TObject* Sender);
    // The shown office preview: the plain button, or the bit button while a glyph is set.
    TButton* ShownOfficePreview() const;
    // Called while visual resizing is on, when a glyph "Set" or "Remove" shows the
    // other office preview: the resizing hands its handling from leaving to entering.
    std::function<void(QWidget* leaving, QWidget* entering)> OfficePreviewExchange;
    TButton& OfficePreview() override { return *ShownOfficePreview(); }
    TBitBtn& OfficeGlyphPreview() override { return *OfficeButtonGlyph; }
    bool OfficeEnabledChecked() const override { return CheckBox9->isChecked(); }
    QWidget& OfficePage() override { return *TabSheet1; }

    // CheckBox page.
    void Edit1Change();
    void Label5Click();
    void JvXPButton5Click();
    void JvXPButton7Click();
    void CheckBox11Click();
    void JvXPButton6Click();
    TJvCheckBox& CheckBoxPreview() override { return *CheckBox10; }
    bool CheckBoxEnabledChecked() const override { return CheckBox11->isChecked(); }

    // RadioButton page.
    void Edit5Change();
    void Label6Click();
    void JvXPButton9Click();
    void JvXPButton8Click();
    void CheckBox12Click();
    void JvXPButton10Click();
    TJvRadioButton& RadioButtonPreview() override { return *JvRadioButton1; }
    bool RadioButtonEnabledChecked() const override { return CheckBox12->isChecked(); }

    // What the save dialog reads.
    QString CaptureStyleTag() const override { return StyleTag; }
    TGradBtn& GradientPreview() override { return *Button10; }
    bool GradientEnabledChecked() const override { return CheckBox6->isChecked(); }
    int GradientFrameSize() const override { return JvSpinEdit3->Value(); }
    TJvXPButton& XPPreview() override { return *dxButton1; }
    bool XPEnabledChecked() const override { return CheckBox3->isChecked(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void SetUpWindow();
    void SetUpGradientPage();
    void SetUpXPPage();
    void SetUpOfficePage();
    void SetUpCheckBoxPage();
    void SetUpRadioButtonPage();
    // The shared "Clear" look and its mouse handlers.
    void SetUpClearLink(TLabel* link);
    // The colour dialog on a scroll box's colour; confirmed, it becomes the box's colour.
    void ChooseBoxColor(TScrollBox* box);
    void ShowSaveDialog(const QString& styleTag);

    TAudio& FAudio;
    QString FMusicFolder;
    bool FStartupFailed = false;
    bool FDestroyed = false;
    bool FCentred = false;
};

}  // namespace vbm
