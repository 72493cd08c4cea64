// The design reader on any bytes, against one main window: a design is
// refused with a message and then nothing on the pages has changed, or it is
// applied; an applied design saves to one that opens to the same design again.

#include "app/Design.h"
#include "app/Unit1.h"
#include "fuzz/common/FuzzSupport.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace vbm;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureApplication();
    // A value a page refuses as it is applied is shown in a message box: answered here.
    Application()->MessageBoxHook = [](const TMessageBoxRequest& r) { return r.DefaultButton; };
    // The window's own folder is an empty one: no database, no music file of the user's.
    static QTemporaryDir home;
    static TNullAudio audio;
    static std::unique_ptr<TForm1> form = [] {
        auto f = std::make_unique<TForm1>(audio, home.path() + QLatin1Char('/'));
        f->DeletesMusicFile = false;
        return f;
    }();
    const QString designFile = home.filePath(QStringLiteral("fuzz.vbmdesign"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QByteArray before = DesignToJson(*form, designFile);
    try {
        OpenDesignBytes(*form, bytes, designFile);
    } catch (const EDesignError& e) {
        Check(!e.Message().isEmpty());
        Check(DesignToJson(*form, designFile) == before);
        return 0;
    } catch (const EPlatformError& e) {
        // A value the page itself refuses as it is applied (a picture too large).
        Check(!e.Message().isEmpty());
        return 0;
    }
    const QByteArray saved = DesignToJson(*form, designFile);
    OpenDesignBytes(*form, saved, designFile);
    Check(DesignToJson(*form, designFile) == saved);
    return 0;
}
