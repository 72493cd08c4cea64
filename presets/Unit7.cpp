/*
 * Runs a small dialog that adds, deletes and merges presets for the glass page. Each handler gets
 * its input from the user, takes the database path from Page(), calls one function of the presets
 * database, then hands the same path to RefreshAndClose, which reloads the page's list. FPage has
 * to be set before a handler reaches Page(). Exceptions from the database functions are not caught
 * here, so they leave a handler before the list is reloaded and the dialog closed.
 */
#include "presets/Unit7.h"

#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/WindowSystem.h"
#include "presets/GlassColorTarget.h"
#include "presets/PresetsDatabase.h"

#include <QShowEvent>
#include <stdexcept>

namespace vbm {

namespace {

// The 113 wide buttons at left 8 leave a margin of 8 on the right (8 + 113 + 8 = 129); the OK
// button ends at 121 + 25 = 146, 7 above the bottom.
constexpr int kClientWidth = 129;
constexpr int kClientHeight = 153;

TModalResult ShowMessage(QWidget* owner, const QString& text, const QString& caption, TMsgIcon icon)
{
    TMessageBoxRequest r;
    r.Text = text;
    r.Caption = caption;
    r.Icon = icon;
    r.Buttons = TMsgButtons::OK;
    r.Owner = owner;
    return Application()->MessageBox(r);
}

TJvXPButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& caption)
{
    auto* b = new TJvXPButton(parent);
    b->setObjectName(QLatin1String(name));
    b->SetBounds(left, top, width, height);
    b->SetCaption(caption);
    return b;
}

}  // namespace

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Presets..."));
    // A dialog border: no resizing, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(TFont(QStringLiteral("MS Sans Serif"), -11).ToQFont());
    setFixedSize(kClientWidth, kClientHeight);
    // Placed by the program at every showing: Qt's own first placement
    // would tell the window manager a frame position the showing then
    // overrides with a client position.
    setAttribute(Qt::WA_Moved);
    RefuseMinimising(this);

    dxButton1 = MakeButton(this, "dxButton1", 8, 8, 113, 25, QStringLiteral("Add to presets"));
    dxButton1->OnClick = [this](TObject*) { dxButton1Click(); };
    dxButton2 = MakeButton(this, "dxButton2", 8, 40, 113, 25, QStringLiteral("Delete from presets"));
    dxButton2->OnClick = [this](TObject*) { dxButton2Click(); };
    JvXPButton1 = MakeButton(this, "JvXPButton1", 8, 71, 113, 35, QStringLiteral("Merge/Update Database"));
    JvXPButton1->OnClick = [this](TObject*) { JvXPButton1Click(); };
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    // Starts left of the client area and ends at -8 + 145 = 137, past its width of 129, so the
    // line runs from edge to edge with its ends cut off.
    Bevel1->setGeometry(-8, 112, 145, 3);
    dxButton3 = MakeButton(this, "dxButton3", 8, 121, 57, 25, QStringLiteral("OK"));
    TFont bold = dxButton3->Font();
    bold.SetStyle(bold.Style() | fsBold);
    dxButton3->SetFont(bold);
    dxButton3->OnClick = [this](TObject*) { dxButton3Click(); };

    OpenDialog1.FileName = QStringLiteral("*.ini");
    OpenDialog1.Filter = QStringLiteral("INI File (*.ini)|*.ini");
}

void TForm7::showEvent(QShowEvent* e)
{
    // Spontaneous show events come from the window system, as on restoring; skipping them leaves
    // the window where the user moved it.
    if (!e->spontaneous())
        CentreOnOwnersScreen(this, parentWidget());
    QDialog::showEvent(e);
}

TPresetsPage& TForm7::Page() const
{
    if (!FPage)
        throw std::logic_error("The presets manager has no glass page.");
    return *FPage;
}

void TForm7::RefreshAndClose(const QString& database)
{
    // Selects item 0 without applying it, so the page keeps its colours, and a preset just added
    // is not necessarily the one selected.
    LoadPresetNames(Page(), database);
    close();
}

void TForm7::dxButton1Click()
{
    QString name;
    if (!Application()->InputBox({QStringLiteral("Add to presets database"), QStringLiteral("Set presets name"), {}},
                                 name) ||
        name.isEmpty())
        return;
    // A name the file cannot hold would read back as another name, or as none.
    if (const QString problem = PresetNameProblem(name); !problem.isEmpty()) {
        // WritePreset makes the same check but throws; asking first gives a plain message and
        // leaves the dialog open for another try.
        ShowMessage(this, problem, QStringLiteral("Vantro Button Maker"), TMsgIcon::Warning);
        return;
    }
    const QString database = Page().PresetsDatabasePath();
    WritePreset(Page(), database, name);
    RefreshAndClose(database);
}

void TForm7::dxButton2Click()
{
    QString name;
    if (!Application()->InputBox({QStringLiteral("Delete from presets database"),
                                  QStringLiteral("Set name of preset to delete"), Page().PresetText()},
                                 name) ||
        name.isEmpty())
        return;
    const QString database = Page().PresetsDatabasePath();
    // A name that is not found still goes on to the refresh, so the list is reread and the dialog
    // closes either way.
    if (!DeletePreset(database, name))
        ShowMessage(this, QStringLiteral("This preset was not found in database!"),
                    QStringLiteral("Vantro Button Maker"), TMsgIcon::Warning);
    RefreshAndClose(database);
}

void TForm7::JvXPButton1Click()
{
    if (!OpenDialog1.Execute(this))
        return;
    const QString database = Page().PresetsDatabasePath();
    // A refused file has changed nothing, so the dialog stays open without a refresh. Merged also
    // comes back when every name was already stored.
    if (MergePresets(database, OpenDialog1.FileName) == TMergeResult::IncorrectFile) {
        ShowMessage(this, QStringLiteral("Incorrect file!"), QStringLiteral("Error"), TMsgIcon::Error);
        return;
    }
    // No caption at all, as the exit question has: not even the program's name.
    TMessageBoxRequest updated;
    updated.Text = QStringLiteral("Database Updated!");
    // ShowMessage does not set this field, so the request is filled in here.
    updated.EmptyTitle = true;
    updated.Icon = TMsgIcon::Information;
    updated.Buttons = TMsgButtons::OK;
    updated.Owner = this;
    Application()->MessageBox(updated);
    RefreshAndClose(database);
}

// Nothing is left to save, as each operation has already written the file; close() ends a QDialog
// as rejected, not accepted.
void TForm7::dxButton3Click() { close(); }

}  // namespace vbm
