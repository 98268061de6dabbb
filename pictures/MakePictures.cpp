// Draws the plug-in's own pictures at build time: for every file named by the bundle's image table,
// the picture at single resolution (FILE.png) and at double resolution (FILE@2x.png), in the
// folder the table's paths lead to. The file name says what is drawn: its stem picks the drawing,
// a "_Dark" ending the variant for the host's dark colour schemes (anything else is the light one).
//   MakePictures <image table> <resources folder>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

// The colour of a glyph on the host's light panels and on its dark ones.
struct Scheme {
    QColor ink;
};

const Scheme kLight{QColor(0, 0, 0)};
const Scheme kDark{QColor(225, 225, 225)};

const QColor kNoColorRed(220, 0, 0);
const QColor kFrameGrey(128, 128, 128);
const QColor kNoteBlue(20, 117, 228);
const QColor kCriticalRed(205, 40, 40);

// Each picture is drawn in a design grid of its single-resolution size.
typedef void (*Drawing)(QPainter&, const Scheme&);

void RegisterMarkRound(QPainter& p, const Scheme& s) {
    p.setPen(Qt::NoPen);
    p.setBrush(s.ink);
    p.drawEllipse(QPointF(12, 12), 9, 9);
}

void RegisterMarkCross(QPainter& p, const Scheme& s) {
    p.fillRect(QRectF(11, 3, 2, 18), s.ink);
    p.fillRect(QRectF(3, 11, 18, 2), s.ink);
}

// White swatch, grey frame, and the red diagonal from the lower left to the upper right with which
// the host shows "no colour".
void NoColor(QPainter& p, const Scheme&) {
    p.fillRect(QRectF(0, 0, 16, 16), Qt::white);
    p.setPen(QPen(kNoColorRed, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0.5, 15.5), QPointF(15.5, 0.5));
    p.setPen(QPen(kFrameGrey, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
}

// Three strokes of different line types, one above the other.
void LineTypeLayersPanel(QPainter& p, const Scheme& s) {
    QPen pen(s.ink, 2, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(2, 5), QPointF(18, 5));
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawLine(QPointF(2, 10), QPointF(18, 10));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawLine(QPointF(2, 15), QPointF(18, 15));
}

void AlertSign(QPainter& p, const QColor& colour, bool note) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(Qt::white);
    if (note) {
        p.drawEllipse(QPointF(16, 9.5), 2, 2);
        p.drawRoundedRect(QRectF(14.25, 13.5, 3.5, 11), 1.5, 1.5);
    } else {
        p.drawRoundedRect(QRectF(14.25, 7, 3.5, 12), 1.5, 1.5);
        p.drawEllipse(QPointF(16, 23.5), 2, 2);
    }
}

void AlertNote(QPainter& p, const Scheme&) { AlertSign(p, kNoteBlue, true); }
void AlertCritical(QPainter& p, const Scheme&) { AlertSign(p, kCriticalRed, false); }

// Cursors: black lines on a white outline so that they show on any artwork, the hot spot on the
// pixel (8, 8), whose middle is (8.5, 8.5).
void CursorLines(QPainter& p, const QPainterPath& shape, const QPainterPath& filled) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    p.drawPath(shape);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::white);
    p.drawPath(filled);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(filled);
}

QPainterPath CrossHair(qreal gap) {
    const qreal c = 8.5;
    QPainterPath path;
    path.moveTo(c, 1.5);
    path.lineTo(c, c - gap);
    path.moveTo(c, c + gap);
    path.lineTo(c, 14.5);
    path.moveTo(1.5, c);
    path.lineTo(c - gap, c);
    path.moveTo(c + gap, c);
    path.lineTo(14.5, c);
    return path;
}

void CursorRoundMark(QPainter& p, const Scheme&) {
    QPainterPath disc;
    disc.addEllipse(QPointF(13, 13), 2.5, 2.5);
    CursorLines(p, CrossHair(0), disc);
}

void CursorCrossMark(QPainter& p, const Scheme&) {
    QPainterPath plus;
    plus.addRect(QRectF(12, 10, 2, 6));
    plus.addRect(QRectF(10, 12, 6, 2));
    plus.setFillRule(Qt::WindingFill);
    CursorLines(p, CrossHair(0), plus);
}

void CursorPrecise(QPainter& p, const Scheme&) { CursorLines(p, CrossHair(2), QPainterPath()); }

struct Picture {
    const char* stem;
    int size;  // width and height at single resolution
    Drawing draw;
    bool smooth;
};

const Picture kPictures[] = {
    {"RegisterMarkRound", 24, RegisterMarkRound, true},
    {"RegisterMarkCross", 24, RegisterMarkCross, false},
    {"NoColor", 16, NoColor, true},
    {"LineTypeLayersPanel", 20, LineTypeLayersPanel, false},
    {"AlertNote", 32, AlertNote, true},
    {"AlertCritical", 32, AlertCritical, true},
    {"CursorRoundMark", 16, CursorRoundMark, false},
    {"CursorCrossMark", 16, CursorCrossMark, false},
    {"CursorPrecise", 16, CursorPrecise, false},
};

QImage Draw(const Picture& picture, const Scheme& scheme, int scale) {
    QImage image(picture.size * scale, picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, picture.smooth);
    painter.scale(scale, scale);
    picture.draw(painter, scheme);
    painter.end();
    return image;
}

// The file name of a line "ID.TYPE FILE"; empty for a line without one and for "xml" lines.
QString FileOfLine(const QString& line) {
    const QStringList fields = line.simplified().split(QLatin1Char(' '));
    if (fields.size() < 2) return QString();
    const int dot = fields[0].indexOf(QLatin1Char('.'));
    if (dot <= 0 || fields[0].mid(dot + 1) == QLatin1String("xml")) return QString();
    return fields[1];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakePictures <image table> <resources folder>\n");
        return 2;
    }
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "MakePictures: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QTextStream lines(&table);
    int lineNumber = 0;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        ++lineNumber;
        const QString file = FileOfLine(line);
        if (file.isEmpty()) continue;
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0 || file.mid(dot + 1) != QLatin1String("png")) {
            std::fprintf(stderr, "MakePictures: %s:%d: %s is no PNG file\n", argv[1], lineNumber, qPrintable(file));
            return 1;
        }
        QString stem = file.left(dot);
        const bool dark = stem.endsWith(QLatin1String("_Dark"));
        if (dark) stem.chop(5);
        if (stem.endsWith(QLatin1String("_Light"))) stem.chop(6);
        const Picture* picture = nullptr;
        for (const Picture& p : kPictures) {
            if (stem == QLatin1String(p.stem)) picture = &p;
        }
        if (!picture) {
            std::fprintf(stderr, "MakePictures: %s:%d: no drawing for %s\n", argv[1], lineNumber, qPrintable(file));
            return 1;
        }
        if (!output.mkpath(QStringLiteral("png"))) {
            std::fprintf(stderr, "MakePictures: cannot create %s/png\n", argv[2]);
            return 1;
        }
        for (int scale : {1, 2}) {
            const QString name = scale == 1 ? file : file.left(dot) + QStringLiteral("@2x.png");
            const QString path = output.filePath(QStringLiteral("png/") + name);
            if (!Draw(*picture, dark ? kDark : kLight, scale).save(path, "PNG")) {
                std::fprintf(stderr, "MakePictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
