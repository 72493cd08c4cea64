// The yardstick for the program's start-up: a bare Qt Widgets window of the
// main window's kind, with nothing of ours in it. A menu bar of four menus and
// six tab pages of plain controls, 485 x 509, shown on the screen until it is
// closed. bench/startup_vs_bare.sh times both from exec to a visible window.
//
// Built a second time with BARE_WINDOW_AUDIO_CHECK (bench_bare_window_audio):
// the same window after the one thing the program must do before its window
// that a bare window need not, checking the sound output for the music's
// format through Qt Multimedia. That is the floor the program can reach.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#ifdef BARE_WINDOW_AUDIO_CHECK
#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef BARE_WINDOW_AUDIO_CHECK
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (output.isNull() || !output.isFormatSupported(format))
        return 1;
#endif
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"File", "Design", "Options", "Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    auto* pages = new QTabWidget;
    for (int p = 1; p <= 6; ++p) {
        auto* page = new QWidget;
        new QLabel(QStringLiteral("Caption"), page);
        (new QLineEdit(QStringLiteral("Button"), page))->setGeometry(8, 24, 129, 21);
        (new QSpinBox(page))->setGeometry(8, 56, 113, 21);
        (new QSpinBox(page))->setGeometry(8, 88, 113, 21);
        (new QCheckBox(QStringLiteral("Heavy"), page))->setGeometry(8, 120, 81, 17);
        (new QPushButton(QStringLiteral("Font..."), page))->setGeometry(8, 144, 105, 25);
        (new QPushButton(QStringLiteral("Save as BMP"), page))->setGeometry(8, 176, 105, 25);
        pages->addTab(page, QStringLiteral("Page %1").arg(p));
    }
    window.setCentralWidget(pages);
    window.setFixedSize(485, 509);
    window.show();
    return app.exec();
}
