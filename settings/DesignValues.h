#pragma once
// The values of a design file (.vbmdesign): typed, checked reading of its
// JSON fields and the form each value is written in.

#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"

#include <QDir>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vbm {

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

}  // namespace vbm
