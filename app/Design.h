#pragma once
// Design files (.vbmdesign): every page's settings and the page shown, as JSON
// with a format name and version. A page's fields are the rows of its settings
// table (settings/PageTables.h). A design is read and checked whole before
// anything changes; only then are the pages set, through their own settings
// apply, as a user would set them.

#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "render/Looks.h"
#include "settings/DesignValues.h"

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
