#pragma once
// The main window: menu, one page per look with its preview, the shared
// dialogs, StyleTag, and the start-up (FormCreate) and closing steps.

#include "export/CaptureSource.h"
#include "mover/mover.h"
#include "platform/Audio.h"
#include "platform/Dialogs.h"
#include "platform/SaveDialog.h"
#include "presets/GlassColorTarget.h"
#include "settings/Settings.h"
#include "ui_Unit1.h"
#include "widgets/XPMenu.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vbm {

class TForm2;
class TThreeStatesWindow;
class TForm4;
class TForm7;

class TForm1 : public QMainWindow, public TCaptureSource, public TPresetsPage {
    Q_OBJECT
public:
    // musicFolder holds the music file start-up wrote and ends in a separator;
    // the audio layer is chosen by the caller.
    TForm1(TAudio& audio, const QString& musicFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    // The page controls, for code that sets the pages as a user would (the
    // exporter, design files, tests): the controls can be used, not replaced.
    const Ui::TForm1& Controls() const { return FUi; }

    // Each page's settings as its controls hold them, and the page set from
    // settings: only those given, in the page's own order, through its
    // handlers as a user would set them (design files and the exporter).
    TGradientSettings GradientSettings();
    void ApplyGradientSettings(const TGradientSettings& s, const TGiven& given);
    TXPSettings XPSettings();
    void ApplyXPSettings(const TXPSettings& s, const TGiven& given);
    TGlassSettings GlassSettings();
    void ApplyGlassSettings(const TGlassSettings& s, const TGiven& given);
    TOfficeSettings OfficeSettings();
    void ApplyOfficeSettings(const TOfficeSettings& s, const TGiven& given);
    TMarkSettings CheckBoxSettings();
    void ApplyCheckBoxSettings(const TMarkSettings& s, const TGiven& given);
    TMarkSettings RadioButtonSettings();
    void ApplyRadioButtonSettings(const TMarkSettings& s, const TGiven& given);

    static QString Title();
    static QString MusicFileName() { return QStringLiteral("music.xm"); }

    // The look the save dialog exports; none before a page's "Save as BMP".
    std::optional<TLook> StyleTag;

    TFontDialog FontDialog1;
    TFontDialog FontDialog2;
    TColorDialog ColorDialog1;
    TOpenDialog OpenDialog1;
    // Design files: asked for by "Open Design..." and "Save Design...".
    TOpenDialog DesignOpenDialog;
    TSaveDialog DesignSaveDialog;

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

    // Design files, in the "File" menu before "Exit".
    QAction* OpenDesign1 = nullptr;
    QAction* SaveDesign1 = nullptr;
    void OpenDesign1Click();
    void SaveDesign1Click();
    // Opens a design; a refusal is shown and changes nothing. True when opened.
    bool OpenDesignFile(const QString& fileName);
    // The recent designs, newest first, as the "File" menu lists them.
    static QStringList RecentDesigns();
    void UpdateRecentDesignsMenu();

    // "View", after the other menus: "Three States" shows or hides the tool
    // window with the three pictures of the page shown.
    QMenu* View1 = nullptr;
    QAction* ThreeStates1 = nullptr;
    TThreeStatesWindow* ThreeStatesWindow = nullptr;
    void ThreeStates1Click();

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
    // What Button11Click, Button14Click and Button13Click do with the dialog's answer.
    void ApplyGradientFont(const TFont& font);
    void ApplyBeginColor(TColor color);
    void ApplyEndColor(TColor color);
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
    // What Button5Click and Button15Click do with the dialog's answer. A file
    // that cannot be loaded raises EInvalidGraphic and leaves the page as it
    // was; so do the other glyph applies.
    void ApplyXPFont(const TFont& font);
    void ApplyXPGlyphFile(const QString& fileName);
    void CheckBox2Click();
    void CheckBox3Click();
    void Button16Click();
    // The file the glyph was loaded from (empty without a glyph): a design keeps the file.
    QString XPGlyphFileName;

    // Glass page.
    // A colour label of the page with the preview's colour slot it shows.
    struct TGlassColorLabel {
        TColorLabel* Label;
        int Slot;
    };
    // The 16 colour labels in the order the scheme selection refreshes them
    // (also the order of a preset's fields).
    std::array<TGlassColorLabel, 16> GlassColorLabels() const;
    // The file the glyph was loaded from (empty without a glyph): a design keeps the file.
    QString GlassGlyphFileName;
    void Edit4Change();
    void Label24Click();
    void dxButton2Click();
    void dxButton3Click();
    void dxButton5Click();
    void dxButton4Click();
    void JvSpinEdit6Change();
    void JvSpinEdit7Change();
    void dxButton7Click();
    void dxButton8Click();
    // What dxButton2Click, the text colour buttons (dxButton3/5/4Click for
    // the preview's slot), the colour labels (by their place in
    // GlassColorLabels()) and dxButton7Click do with the dialog's answer.
    void ApplyGlassFont(const TFont& font);
    void ApplyGlassTextColor(int slot, TColor color);
    void ApplyGlassColor(int label, TColor color);
    void ApplyGlassGlyphFile(const QString& fileName);
    void GBUpBorderClick();
    void GBUpDarkClick();
    void GBUpFaceClick();
    void GBUpFocusClick();
    void GBUpGradientClick();
    void GBUpLightClick();
    void GBMoveBorderClick();
    void GBMoveDarkClick();
    void GBMoveFaceClick();
    void GBMoveGradientClick();
    void GBMoveLightClick();
    void GBDownBorderClick();
    void GBDownDarkClick();
    void GBDownFaceClick();
    void GBDownGradientClick();
    void GBDownLightClick();
    void ComboBox2Select();
    void ComboBox3Change();

    // What the presets read and write of the glass page.
    TColor GlassLabelColor(int i) const override;
    void SetGlassLabelColor(int i, TColor color) override;
    bool GlassGradientChecked() const override;
    void SetGlassGradientChecked(bool checked) override;
    QStringList PresetItems() const override;
    int PresetItemIndex() const override;
    QString PresetText() const override;
    void SetPresetItems(const QStringList& names) override;
    QString PresetsDatabasePath() const override { return FPresetsDatabase; }
    // The database file: Database.ini in the user's data folder unless set otherwise.
    void SetPresetsDatabasePath(const QString& path) { FPresetsDatabase = path; }
    void Label23MouseDown();
    void Label23MouseMove();
    void Label23MouseUp();
    void Label23MouseLeave();
    void Label23Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox8Click();
    void dxButton6Click();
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
    // What JvXPButton3Click and JvXPButton1Click do with the dialog's answer.
    void ApplyOfficeFont(const TFont& font);
    void ApplyOfficeGlyphFile(const QString& fileName);
    void JvXPButton2Click();
    // The file the glyph was loaded from (empty without a glyph): a design keeps the file.
    QString OfficeGlyphFileName;
    void OfficeButtonGlyphMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TabSheet1Show(TObject* Sender);
    void TabSheet1Hide(TObject* Sender);
    // The shown office preview: the plain button, or the bit button while a glyph is set.
    TButton* ShownOfficePreview() const;
    // Called while visual resizing is on, when a glyph "Set" or "Remove" shows the
    // other office preview: the resizing hands its handling from leaving to entering.
    std::function<void(QWidget* leaving, QWidget* entering)> OfficePreviewExchange;
    TButton& OfficePreview() override { return *ShownOfficePreview(); }
    TBitBtn& OfficeGlyphPreview() override { return *FUi.OfficeButtonGlyph; }
    bool OfficeEnabledChecked() const override { return FUi.CheckBox9->isChecked(); }
    QWidget& OfficePage() override { return *FUi.TabSheet1; }

    // CheckBox page.
    void Edit1Change();
    void Label5Click();
    void JvXPButton5Click();
    void JvXPButton7Click();
    // What JvXPButton5Click and JvXPButton7Click do with the dialog's answer.
    void ApplyCheckBoxFont(const TFont& font);
    void ApplyCheckBoxBackground(TColor color);
    void CheckBox11Click();
    void JvXPButton6Click();
    TJvCheckBox& CheckBoxPreview() override { return *FUi.CheckBox10; }
    bool CheckBoxEnabledChecked() const override { return FUi.CheckBox11->isChecked(); }

    // RadioButton page.
    void Edit5Change();
    void Label6Click();
    void JvXPButton9Click();
    void JvXPButton8Click();
    // What JvXPButton9Click and JvXPButton8Click do with the dialog's answer.
    void ApplyRadioButtonFont(const TFont& font);
    void ApplyRadioButtonBackground(TColor color);
    void CheckBox12Click();
    void JvXPButton10Click();
    TJvRadioButton& RadioButtonPreview() override { return *FUi.JvRadioButton1; }
    bool RadioButtonEnabledChecked() const override { return FUi.CheckBox12->isChecked(); }

    // What the save dialog reads.
    std::optional<TLook> CaptureStyleTag() const override { return StyleTag; }
    TGradBtn& GradientPreview() override { return *FUi.Button10; }
    bool GradientEnabledChecked() const override { return FUi.CheckBox6->isChecked(); }
    int GradientFrameSize() const override { return FUi.JvSpinEdit3->Value(); }
    TJvXPButton& XPPreview() override { return *FUi.dxButton1; }
    bool XPEnabledChecked() const override { return FUi.CheckBox3->isChecked(); }
    TXiButton& GlassPreview() override { return *FUi.XiButton1; }
    bool GlassEnabledChecked() const override { return FUi.CheckBox8->isChecked(); }
    TGlassEdgeColors GlassUpColors() const override;
    TGlassEdgeColors GlassOverColors() const override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void SetUpWindow();
    void SetUpGradientPage();
    void SetUpXPPage();
    void SetUpGlassPage();
    // A colour label's click: the colour dialog preset to the label's colour; OK writes label and slot.
    void PickGlassColor(int label);
    // A text colour button's click: the dialog preset to the preview's colour of the slot.
    void PickGlassTextColor(int slot);
    void SetUpOfficePage();
    void SetUpCheckBoxPage();
    void SetUpRadioButtonPage();
    // The shared "Clear" look and its mouse handlers.
    void SetUpClearLink(TLabel* link);
    // The colour dialog preset to a scroll box's colour; true on OK, with the
    // chosen colour in ColorDialog1.Color.
    bool ChooseBoxColor(const TScrollBox* box);
    void SetUpDesignMenu();
    void SetUpViewMenu();
    // Shortcuts, F10 and the page keys.
    void SetUpKeyboard();
    // Names, tooltips and focus marks for the keyboard and screen readers.
    void SetUpAccessibility();
    void RememberDesign(const QString& fileName);
    void ForgetDesign(const QString& fileName);
    void ShowSaveDialog(TLook styleTag);

    Ui::TForm1 FUi;
    TAudio& FAudio;
    QString FMusicFolder;
    QString FPresetsDatabase;
    bool FStartupFailed = false;
    bool FDestroyed = false;
    bool FCentred = false;
    QList<QAction*> FRecentDesignActions;

    // Visual resizing.
public:
    // A page whose preview the mouse can resize: its previews in the order
    // they are attached (the first one not hidden is the one shown), its
    // height and width spin edits, and whether the mode's start presses and
    // releases the preview itself rather than just calling its handlers.
    struct TResizingPage {
        QWidget* Page;
        std::vector<QWidget*> Previews;
        TJvSpinEdit* HeightEdit;
        TJvSpinEdit* WidthEdit;
        bool OwnPress = false;
        QWidget* Shown() const;
    };
    std::vector<TResizingPage> ResizingPages() const;
    // The mover of the mode, while it is on.
    QPointer<TMover> Mover;
    void EnableVisualResizing1Click();
    void PageControl1Change();
    // While the mode is on, hands resizing from one preview of a page to the
    // other shown in its place; nothing while it is off.
    void ExchangeResizingPreview(QWidget* hidden, QWidget* shown);

private:
    std::optional<TResizingPage> ShownResizingPage() const;
    void ShowNodesOnShownPage();
    void ResizingNodeRelease();
};

}  // namespace vbm
