// The window's own text at the screen's scale: the test program is also
// started with QT_SCALE_FACTOR at 1.25, 1.5 and 2. Text drawn at another
// scale than the one the window was laid out at is wider or narrower than
// designed: every control must still show all of its text, whole words.

#include "platform/Font.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/common/TextGaps.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace vbm {
namespace {

class WindowTextTest : public MainWindowTest {
protected:
    qreal Ratio() const { return form->devicePixelRatioF(); }

    // How far right of its start text inks the screen, in the window's units:
    // the text drawn at the screen's pixel ratio, its last inked device
    // column found. (Advances may run past the room; ink may not.)
    qreal Ink(const QFont& font, QString text) const
    {
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const qreal ratio = Ratio();
        const QFontMetrics m(font);
        // 4 window pixels are whole device pixels at 1.25, 1.5 and 2.
        const int origin = 4;
        QImage device(int(std::ceil((m.horizontalAdvance(text) + 3 * origin) * ratio)),
                      int(std::ceil((m.height() + 2 * origin) * ratio)), QImage::Format_RGB32);
        device.fill(Qt::white);
        device.setDevicePixelRatio(ratio);
        {
            QPainter p(&device);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QPoint(origin, origin + m.ascent()), text);
        }
        int last = -1;
        for (int x = 0; x < device.width(); ++x)
            for (int y = 0; y < device.height(); ++y)
                if (qGray(device.pixel(x, y)) < 128) {
                    last = x;
                    break;
                }
        return (last + 1) / ratio - origin;
    }

    // Where a control's text goes inside it.
    static QRect TextRoom(QAbstractButton* b)
    {
        QStyleOptionButton o;
        o.initFrom(b);
        const bool radio = qobject_cast<QRadioButton*>(b);
        return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, b);
    }

    // Every label, check box, radio button and frame title of every page shows its whole text.
    void ExpectNoTextCut()
    {
        Show();
        auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        ASSERT_TRUE(tabs);
        int checked = 0;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QWidget* sheet = tabs->widget(page);
            for (QWidget* w : sheet->findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                QString text;
                qreal width = 0, room = 0;
                // What of the control its parent shows: a control grown past its
                // parent's edge is cut there.
                const int hidden = std::max(0, w->x() + w->width() - w->parentWidget()->width());
                if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && !label->text().isEmpty()) {
                    text = label->text();
                    width = Ink(label->font(), text);
                    room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent()) - hidden;
                } else if (auto* box = qobject_cast<QAbstractButton*>(w);
                           box && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) &&
                           !box->text().isEmpty()) {
                    text = box->text();
                    width = Ink(box->font(), text);
                    // The text starts in the contents and is cut only by the box's edge.
                    room = box->width() - TextRoom(box).left() - hidden;
                } else if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().isEmpty()) {
                    text = frame->title();
                    QStyleOptionGroupBox o;
                    o.initFrom(frame);
                    o.text = text;
                    o.subControls = QStyle::SC_GroupBoxLabel;
                    const QRect r =
                        frame->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, frame);
                    width = Ink(frame->font(), text);
                    room = frame->width() - r.left() - hidden;
                } else {
                    continue;
                }
                ++checked;
                EXPECT_LE(width, room) << '"' << text.toStdString() << "\" (" << w->objectName().toStdString()
                                       << ") at scale " << Ratio() << ": " << width << " wide in " << room;
            }
        }
        EXPECT_GT(checked, 30) << "the window's texts were not found";
    }
};

TEST_F(WindowTextTest, EveryPageTabShowsWholeWithoutScrollArrows)
{
    Show();
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_TRUE(tabs);
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << bar->tabText(i).toStdString() << " at scale " << Ratio() << ": tab "
                                               << tab.x() << "+" << tab.width() << " in a bar " << bar->width();
        EXPECT_LE(Ink(bar->font(), bar->tabText(i)), tab.width()) << bar->tabText(i).toStdString();
    }
    for (QToolButton* arrow : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(arrow->isVisible()) << "the tab bar scrolls at scale " << Ratio();
}

TEST_F(WindowTextTest, NoLabelCheckBoxOrFrameTextIsCut) { ExpectNoTextCut(); }

// Below 24 bits the window's text is smoothed, and smoothed text is wider.
class SmoothedWindowTextTest : public WindowTextTest {
protected:
    void SetUp() override
    {
        QApplication::setFont(WidgetFont(16, 1));
        WindowTextTest::SetUp();
    }
    void TearDown() override
    {
        WindowTextTest::TearDown();
        QApplication::setFont(FKept);
    }
    const QFont FKept = QApplication::font();
};

TEST_F(SmoothedWindowTextTest, NoLabelCheckBoxOrFrameTextIsCut) { ExpectNoTextCut(); }

TEST_F(WindowTextTest, NoWordOfTheWindowHasAGapInside)
{
    // Letters laid out at one size and drawn at another drift apart ("Sw ap"):
    // inside a word no blank run may be wider than at scale 1, scaled.
    Show();
    const QFont one = WidgetFont(24, 1);
    QStringList words;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            text = frame->title();
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i)
                text += QLatin1Char(' ') + bar->tabText(i);
        text.remove(QLatin1Char('&'));
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (word.size() > 1 && !words.contains(word))
                words << word;
    }
    ASSERT_GT(words.size(), 30);
    for (const QString& word : words) {
        const int atOne = test::WidestGap(one, word, 1);
        const int here = test::WidestGap(QApplication::font(), word, Ratio());
        EXPECT_LE(here, int(std::ceil((atOne + 1) * Ratio())))
            << word.toStdString() << " at scale " << Ratio() << ": " << here << " blank device columns, " << atOne
            << " at scale 1";
    }
}

}  // namespace
}  // namespace vbm
