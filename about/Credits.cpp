/*
 * Builds the text that the about window scrolls, as one list with an entry for each line and empty
 * strings as spacing. Formatting travels inside the text as ampersand codes at the start of a
 * line, such as &b&u. The fixed lines carry these codes directly, while the two inserted texts,
 * the audio libraries and the music title, go through Plain so that they cannot be read as codes.
 */
#include "about/Credits.h"

#include "about/MusicTitle.h"

namespace vbm {

namespace {

// Text shown as it is, whatever ampersands it holds.
QString Plain(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

}  // namespace

// Takes audioLibraries as ordinary text and doubles its ampersands here, so callers must not do it
// themselves: "A & B" goes into the list as "A && B".
QStringList CreditLines(const QString& audioLibraries)
{
    // The order here is the order of display. A literal ampersand in a new line has to be doubled.
    return {
        QStringLiteral("&b&uVantro Button Maker"),
        QString(),
        QString(),
        QStringLiteral("Program for generating image buttons"),
        QStringLiteral("Made for Vantro multimedia presentations"),
        QString(),
        QStringLiteral("&b&uBuilt with these components:"),
        QString(),
        QStringLiteral("&bButtons:"),
        QStringLiteral("TGradBtn (Gradient Button)"),
        QStringLiteral("Design eXperience (Style XP Button)"),
        QStringLiteral("XiButton (Glass Button)"),
        QStringLiteral("XPMenu (Office Button)"),
        QStringLiteral("&bOther:"),
        QStringLiteral("TScrollingCredits"),
        QStringLiteral("JCL, JVCL"),
        Plain(audioLibraries),
        QString(),
        QStringLiteral("Music: \"") + Plain(QStringLiteral(VBM_MUSIC_TITLE)) + QLatin1Char('"'),
        QString(),
        QStringLiteral("&b&uWhat is new (v1.5)?"),
        QStringLiteral("> Remaked Visual resizing"),
        QStringLiteral("> Added feature \"Clear\" for button text"),
        QStringLiteral("> Added new CheckBox, RadioButton"),
        QStringLiteral("> Improved menu"),
        QString(),
        QStringLiteral("&b&uTips/Info:"),
        QString(),
        QStringLiteral("XP Button: If is in Vantro dark backg.,"),
        QStringLiteral("then is in button fall a radiant pixels. To remove"),
        QStringLiteral("this pixels, you must set the default"),
        QStringLiteral("transparent color"),
        QStringLiteral("Additional information:"),
        QStringLiteral("Press Mouse Double Click on credits"),
        QStringLiteral("to stop and mouse click to play"),
        QString(),
        QStringLiteral("&b&uContact:"),
        QString(),
        QStringLiteral("Created by Korvel"),
        // No mail or web address is published for this program.
        QString(),
        QString(),
        QString(),
        QStringLiteral("&iOne button, three pictures."),
        QString(),
        QStringLiteral("Thanks to all for using this program!"),
    };
}

}  // namespace vbm
