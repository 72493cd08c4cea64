// The least any Qt widget program that shows text pays: start, the offscreen
// platform, the font database, one line edit with a text, exit. The whole
// exporter cannot start faster than this; bench/export_vs_imagemagick.sh
// measures it beside the exporter.

#include <QApplication>
#include <QLineEdit>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setText(QStringLiteral("Start"));
    return edit.text().isEmpty() ? 1 : 0;
}
