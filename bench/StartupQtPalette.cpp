// What Qt alone spends to show a palette like the plug-in's: the floor's work (load the bundle's
// library, create the Qt application on the offscreen platform), then a plain tool window with a
// list of the standard line types and two buttons, in Qt's own style, shown and painted. Nothing
// of the plug-in runs. bench_startup sets it beside the floor, next to dirohost's start-up, so that
// the share of start-up that is Qt drawing a palette can be told from the plug-in's and the host's.
//
//   startup_qt_palette BUNDLE
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "bench/FloorStart.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_qt_palette BUNDLE\n");
        return 2;
    }
    const std::unique_ptr<QApplication> application = StartLikeTheFloor("startup_qt_palette", argv[1]);
    if (!application) return 1;

    QWidget palette(nullptr, Qt::Tool);
    auto* layout = new QVBoxLayout(&palette);
    auto* list = new QListWidget;
    for (const char* row : {"Through Cut", "Kiss Cut", "Crease", "Perforation", "Score", "Half Cut", "Engrave",
                            "Pen"}) {
        list->addItem(QString::fromLatin1(row));
    }
    layout->addWidget(list);
    layout->addWidget(new QPushButton(QStringLiteral("Create Line Type Layer")));
    auto* move = new QPushButton(QStringLiteral("Move to Line Type Layer"));
    move->hide();
    layout->addWidget(move);
    palette.show();
    QCoreApplication::processEvents();
    return palette.isVisible() && list->count() == 8 ? 0 : 1;
}
