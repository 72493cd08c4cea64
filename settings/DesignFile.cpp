#include "settings/DesignFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "settings/ShownValue.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace vbm {

QByteArray DesignJson(const TDesignSettings& s, const QString& designFile)
{
    const QDir folder = QFileInfo(designFile).absoluteDir();
    QJsonObject pages;
    ForEachPage(s, [&](TLook look, const auto& settings, const auto& table) {
        pages.insert(QLatin1String(LookName(look)), WriteDesignFields(table, settings, folder));
    });
    QJsonObject root{{"format", QLatin1String(kDesignFormat)},
                     {"version", kDesignVersion},
                     {"page", s.Page ? QString::fromLatin1(LookName(*s.Page)) : QString()},
                     {"pages", pages}};
    if (!s.ExportFormat.isEmpty())
        root.insert(QStringLiteral("exportFormat"), s.ExportFormat);
    if (!s.ExportScale.isEmpty())
        root.insert(QStringLiteral("exportScale"), s.ExportScale);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TDesignGiven ReadDesignJson(const QByteArray& bytes, const QString& designFile, const QStringList& exportFormatKeys,
                            TDesignSettings& s)
{
    // Read into a copy: a design refused half-way leaves s as it was.
    TDesignSettings read = s;
    TDesignGiven given;
    for (TLook look : kLooks)
        given.Pages[look];
    try {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (doc.isNull())
            throw EDesignError(
                QStringLiteral("not a design file (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
        if (!doc.isObject())
            throw EDesignError(QStringLiteral("not a design file"));
        TDesignReader root(doc.object(), QString(), QFileInfo(designFile).absoluteDir());
        if (!root.Has("format") || root.Text("format") != QLatin1String(kDesignFormat))
            root.Fail(
                "format",
                QStringLiteral("not a design file (the format must be \"%1\")").arg(QLatin1String(kDesignFormat)));
        if (!root.Has("version"))
            root.Fail("version", QStringLiteral("missing"));
        const int version = root.Int("version", 0, 1 << 30);
        if (version != kDesignVersion)
            root.Fail("version", QStringLiteral("version %1 is unknown; this program reads version %2")
                                     .arg(version)
                                     .arg(kDesignVersion));
        if (root.Has("page")) {
            read.Page = LookOfName(root.Choice("page", LookNames()));
            given.Page = true;
        }
        if (root.Has("exportFormat")) {
            read.ExportFormat = root.Choice("exportFormat", exportFormatKeys);
            given.ExportFormat = true;
        }
        if (root.Has("exportScale")) {
            QStringList keys;
            for (const char* key : kExportScaleKeys)
                keys << QLatin1String(key);
            read.ExportScale = root.Choice("exportScale", keys);
            given.ExportScale = true;
        }
        if (root.Has("pages")) {
            TDesignReader pages = root.Object("pages");
            ForEachPage(read, [&](TLook look, auto& settings, const auto& table) {
                if (!pages.Has(LookName(look)))
                    return;
                TDesignReader page = pages.Object(LookName(look));
                ReadDesignFields(page, table, settings, given.Pages[look]);
                page.CheckAllRead();
            });
            pages.CheckAllRead();
        }
        root.CheckAllRead();
    } catch (const EDesignError& e) {
        throw EDesignError(
            QStringLiteral("Cannot open the design \"%1\": %2").arg(ShownValue(designFile), e.Message()));
    }
    s = std::move(read);
    return given;
}

QByteArray ReadDesignFile(const QString& designFile)
{
    try {
        return ReadWholeFile(designFile, kDesignFileLimit);
    } catch (const EPlatformError& e) {
        throw EDesignError(QStringLiteral("Cannot open the design \"%1\": %2")
                               .arg(ShownValue(designFile), WithValueShown(e.Message(), FullFileName(designFile))));
    }
}

void WriteDesignFile(const QString& designFile, const QByteArray& json, TWriteGroup* group)
{
    try {
        if (group)
            group->Write(designFile, json);
        else
            SaveBytesToFile(designFile, json);
    } catch (const EFCreateError& e) {
        throw EDesignError(QStringLiteral("Cannot save the design \"%1\": %2")
                               .arg(ShownValue(designFile), WithValueShown(e.Reason(), FullFileName(designFile))));
    }
}

}  // namespace vbm
