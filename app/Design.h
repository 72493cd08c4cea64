#pragma once
// Design files (.vbmdesign): every page's settings and the page shown, as JSON
// with a format name and version. Each page has its own reader and writer
// (DesignGradientPage.cpp, DesignXPPage.cpp, ...). A design is read and
// checked whole before anything changes; only then are the pages set, through
// their own handlers and the dialog answers, as a user would set them.

#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "render/Looks.h"

#include <QDir>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vbm {

class TCustomControl;
class TForm1;
class TWriteGroup;
class TJvSpinEdit;

inline constexpr const char* kDesignFormat = "Vantro Button Maker design";
inline constexpr int kDesignVersion = 1;
inline constexpr const char* kDesignSuffix = "vbmdesign";

// A design that cannot be read or written; the message names the file and, for
// a value, the field ("pages.Windows.height").
class EDesignError : public EProgramError {
public:
    using EProgramError::EProgramError;
};

// The steps that set the pages, gathered while the file is checked and run
// only once all of it has passed.
using TDesignSteps = std::vector<std::function<void()>>;

// One object of a design being read: typed, checked access to its fields. A
// field that is absent leaves its setting as it is; a field present with a bad
// value, or a field no reader knows, refuses the whole design.
class TDesignReader {
public:
    TDesignReader(const QJsonObject& object, const QString& path, const QDir& folder)
        : FObject(object), FPath(path), FFolder(folder)
    {}

    bool Has(const char* key);
    QString Text(const char* key);
    bool Bool(const char* key);
    int Int(const char* key, int min, int max);
    TColor Color(const char* key);
    // Family, height and style; the colour too when the object holds one
    // (hasColor tells), else the font's colour is left as it is.
    TFont Font(const char* key, bool& hasColor);
    // One of the given texts, exactly.
    QString Choice(const char* key, const QStringList& allowed);
    // A file name stored relative to the design's folder, made absolute; an
    // empty text stays empty (no file).
    QString FileName(const char* key);
    TDesignReader Object(const char* key);
    // Refuses the design for this field.
    [[noreturn]] void Fail(const char* key, const QString& problem) const;
    // Refuses any field no one has read.
    void CheckAllRead() const;

private:
    QJsonValue Value(const char* key, QJsonValue::Type type, const char* kind);
    QString Field(const char* key) const;
    QJsonObject FObject;
    QString FPath;
    QDir FFolder;
    QSet<QString> FRead;
};

// Writing side: the values in the form the reader takes back.
QJsonValue ColorValue(TColor color);
QJsonValue FontValue(const TFont& font);
// A file name relative to the design's folder.
QJsonValue FileNameValue(const QDir& folder, const QString& fileName);

// A glyph field, when present: the file is loaded now, so that one that cannot
// be read refuses the design; the steps apply the file as the page's "Set"
// does with the chosen file or, for no file, press its "Remove" when that is
// enabled (a glyph is there).
void ReadGlyph(TDesignReader& in, const char* key, TDesignSteps& steps, std::function<void(const QString&)> applyFile,
               const TCustomControl* removeButton, std::function<void()> pressRemove);

// What every page has: caption field, font "Set" and the font it presets the
// dialog to, size fields and what the preview took of them.
struct TPageBasics {
    QLineEdit* Caption;
    // What the font "Set" does with the dialog's answer.
    std::function<void(const TFont&)> ApplyFont;
    std::function<TFont()> PreviewFont;
    // Null for a preview that sizes itself by its caption.
    TJvSpinEdit* Height;
    std::function<int()> PreviewHeight;
    TJvSpinEdit* Width;
    std::function<int()> PreviewWidth;
};
void WriteBasics(QJsonObject& page, const TPageBasics& b);
// Font (the colour picked in the dialog where it differs), caption, then
// sizes: sizes come before anything that must fit them.
void ReadBasics(TDesignReader& in, TDesignSteps& steps, const TPageBasics& b);

// A switch: the box is clicked where it differs, so its handler runs.
void ReadCheck(TDesignReader& in, const char* key, TDesignSteps& steps, QAbstractButton* box);
// A colour set as the colour dialog's OK sets it, only where it differs: the
// dialog gives plain RGB, so a system colour the page holds stays as it is.
void ReadDialogColor(TDesignReader& in, const char* key, TDesignSteps& steps, std::function<TColor()> current,
                     std::function<void(TColor)> apply);

struct TDesignPage {
    // The page's key in the file: its look's LookName.
    const char* Key;
    // Its settings, read from its controls; file names relative to the design's folder.
    std::function<QJsonObject(TForm1&, const QDir&)> Write;
    // Checks every field and adds the steps that set the page.
    std::function<void(TDesignReader&, TForm1&, TDesignSteps&)> Read;
    // The caption field, which the batch export fills line by line.
    std::function<QLineEdit*(TForm1&)> CaptionEdit;
    // The page itself in the window's page control.
    std::function<QWidget*(TForm1&)> Sheet;
};

// The pages a design holds, every page of the window, in page order.
const std::vector<TDesignPage>& DesignPages();
const TDesignPage& DesignGradientPage();
const TDesignPage& DesignXPPage();
const TDesignPage& DesignGlassPage();
const TDesignPage& DesignOfficePage();
const TDesignPage& DesignCheckBoxPage();
const TDesignPage& DesignRadioButtonPage();

// The look of the page shown (none while no page is current), and the page of a key (null if none).
std::optional<TLook> ShownLook(TForm1& f);
QWidget* PageOfKey(TForm1& f, const QString& key);

// The design of the window as it stands.
QByteArray DesignToJson(TForm1& f, const QString& designFile);
// Writes it through a temporary file: a failed write leaves an existing file as it was.
// Given a group, the design joins it and is put in place with the group's other files.
void SaveDesign(TForm1& f, const QString& designFile, TWriteGroup* group = nullptr);
// Reads and checks the whole file, then sets the pages and shows the page it
// names. Throws EDesignError, and then nothing on the pages has changed.
void OpenDesign(TForm1& f, const QString& designFile);
// The same for a design already read; designFile names it in messages and
// its folder is where the design's picture names are looked up.
void OpenDesignBytes(TForm1& f, const QByteArray& bytes, const QString& designFile);
// A design is refused beyond this size: a full design is a few kilobytes.
inline constexpr qint64 kDesignFileLimit = 1024 * 1024;

}  // namespace vbm
