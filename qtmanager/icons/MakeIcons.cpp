// Draws the library's built-in pictures at build time: for every name of the list, the light and
// dark variants at single and double resolution (NAME.png, NAME_D.png, NAME@2x.png,
// NAME_D@2x.png), and the resource collection file that lists them under "DirozadovurIcons".
//   MakeIcons <name list> <output folder>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

// The colours one scheme draws with; suffix goes between the name and "@2x" in the output file
// name and is empty for light.
struct Scheme {
    QColor ink;
    QColor accent;
    QColor warning;
    QColor error;
    const char* suffix;
};

// Grippers and most glyphs use ink; accent, warning and error only colour the info, unlink, alert
// and error marks.
const Scheme kLight{QColor(70, 70, 70), QColor(20, 117, 228), QColor(225, 145, 0), QColor(205, 40, 40), ""};
const Scheme kDark{QColor(215, 215, 215), QColor(69, 160, 245), QColor(255, 200, 70), QColor(240, 95, 95), "_D"};

// The picture's size at single resolution, from the size token of its name.
QSize BaseSize(const QString& name) {
    // An explicit size token wins over the class tokens: "Foo_24x12_Bar" gives 24 x 12. Both
    // underscores are needed, so "Foo_24x12" at the end of a name does not match.
    const QRegularExpression explicitSize(QStringLiteral("_(\\d+)x(\\d+)_"));
    const QRegularExpressionMatch match = explicitSize.match(name);
    if (match.hasMatch()) return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    // Class tokens are checked from the smallest size to the largest and the first hit decides; a
    // name with none is 16 x 16.
    if (name.contains("_Xs_")) return QSize(12, 12);
    if (name.contains("_Sm_")) return QSize(18, 18);
    if (name.contains("_Wi_")) return QSize(20, 20);
    if (name.contains("_Md_")) return QSize(24, 24);
    if (name.contains("_Lg_")) return QSize(32, 32);
    if (name.contains("_Xl_")) return QSize(48, 48);
    return QSize(16, 16);
}

// A case-sensitive substring test: a word matches anywhere, inside a longer word too, which is why
// the branch order in DrawGlyph matters.
bool Has(const QString& name, const char* word) { return name.contains(QLatin1String(word)); }

// Glyphs are drawn in a 16 x 16 design grid.
void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c) {
    // Filled with the current pen's colour and not stroked, so a triangle takes whatever colour
    // the caller's pen has at that moment.
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.fillPath(path, p.pen().color());
}

void Magnifier(QPainter& p, const QString& name) {
    p.setBrush(Qt::NoBrush);
    // Lens centred at (6.5, 6.5) with radius 4.5; the handle starts at (10, 10), just outside the
    // rim toward the lower right corner.
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    // ZoomIn adds a plus inside the lens and ZoomOut only its horizontal bar; a DropDown token
    // adds a small filled triangle in the top right corner.
    if (Has(name, "ZoomIn")) {
        p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
        p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
    } else if (Has(name, "ZoomOut")) {
        p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
    }
    if (Has(name, "DropDown")) Triangle(p, QPointF(11, 3), QPointF(15, 3), QPointF(13, 5.5));
}

void TextLines(QPainter& p, const QString& name) {
    // Four lines at y 3.5, 6.5, 9.5 and 12.5, full width from 2 to 14 by default.
    qreal left[4] = {2, 2, 2, 2};
    qreal right[4] = {14, 14, 14, 14};
    // Alignment shortens only the second and fourth lines: AlignRight moves their left ends to 6,
    // AlignCenter trims both ends by 2.
    if (Has(name, "AlignLeft") || Has(name, "LastLeft")) right[1] = right[3] = 10;
    if (Has(name, "AlignRight") || Has(name, "LastRight")) left[1] = left[3] = 6;
    if (Has(name, "AlignCenter") || Has(name, "LastCenter")) {
        left[1] = left[3] = 4;
        right[1] = right[3] = 12;
    }
    // Indents are applied after alignment and overwrite it; FirstLineIndent moves only the first
    // line's left end.
    if (Has(name, "LeftIndent")) left[0] = left[1] = left[2] = left[3] = 6;
    if (Has(name, "RightIndent")) right[0] = right[1] = right[2] = right[3] = 10;
    if (Has(name, "FirstLineIndent")) left[0] = 6;
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(left[i], 3.5 + i * 3), QPointF(right[i], 3.5 + i * 3));
}

void Letter(QPainter& p, const QString& name) {
    // A "T": the shape of a type glyph, with a mark telling the variant apart.
    p.drawLine(QPointF(3, 3), QPointF(13, 3));
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    // The marks are independent, so a name with several tokens gets all of them on the same T.
    if (Has(name, "Underline")) p.drawLine(QPointF(3, 15), QPointF(13, 15));
    if (Has(name, "StrikeThrough")) p.drawLine(QPointF(3, 8), QPointF(13, 8));
    if (Has(name, "Subscript")) p.drawRect(QRectF(11.5, 11.5, 2.5, 2.5));
    if (Has(name, "Superscript")) p.drawRect(QRectF(11.5, 5, 2.5, 2.5));
    if (Has(name, "Rotation")) p.drawArc(QRectF(2, 2, 12, 12), 200 * 16, 140 * 16);
    if (Has(name, "Baseline")) p.drawLine(QPointF(11, 13), QPointF(15, 13));
    if (Has(name, "Tracking") || Has(name, "Kerning") || Has(name, "HorizScale")) {
        p.drawLine(QPointF(2, 15), QPointF(14, 15));
    }
    if (Has(name, "Leading") || Has(name, "VertScale") || Has(name, "Size")) p.drawLine(QPointF(1, 2), QPointF(1, 14));
}

void DrawGlyph(QPainter& p, const QString& name, const Scheme& scheme) {
    QPen pen(scheme.ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Branches are tested top to bottom and only the first match draws: "SearchStop" gets the
    // Cancel cross because it is tested before "Search", and "SortArrowUp" the upward triangle
    // before the general SortArrow test.
    if (Has(name, "Info")) {
        p.setPen(QPen(scheme.accent, 1.5));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.drawLine(QPointF(8, 7), QPointF(8, 12));
        p.drawPoint(QPointF(8, 4.5));
    } else if (Has(name, "Alert") || Has(name, "Warning")) {
        QPainterPath path;
        path.moveTo(8, 1.5);
        path.lineTo(15, 14.5);
        path.lineTo(1, 14.5);
        path.closeSubpath();
        // A Grayscale name draws the warning triangle in ink instead of the warning colour.
        p.setPen(QPen(Has(name, "Grayscale") ? scheme.ink : scheme.warning, 1.5));
        p.drawPath(path);
        p.drawLine(QPointF(8, 6), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12.5));
    } else if (Has(name, "Error")) {
        // The error sign ignores the scheme's ink: a white cross on a disc filled with the
        // scheme's error colour.
        p.setBrush(scheme.error);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    } else if (Has(name, "SelectedTool")) {
        // The check mark of menus and drop-down lists.
        p.setPen(QPen(scheme.ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A heavier 2.2 pen than Commit, which draws the same polyline with the default 1.5 pen.
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else if (Has(name, "Commit")) {
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else if (Has(name, "Cancel") || Has(name, "SearchStop")) {
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else if (Has(name, "Search") || Has(name, "Magnif") || Has(name, "Zoom")) {
        Magnifier(p, name);
    } else if (Has(name, "New") || Has(name, "Add")) {
        if (Has(name, "SubItem")) p.drawRect(QRectF(2, 2, 7, 7));
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
    } else if (Has(name, "Delete")) {
        p.drawRect(QRectF(4, 5, 8, 9.5));
        p.drawLine(QPointF(2.5, 3.5), QPointF(13.5, 3.5));
        p.drawLine(QPointF(6.5, 2), QPointF(9.5, 2));
    } else if (Has(name, "Remove")) {
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
    } else if (Has(name, "FirstPage") || Has(name, "PreviousPage")) {
        Triangle(p, QPointF(12, 3), QPointF(12, 13), QPointF(5, 8));
        if (Has(name, "First")) p.drawLine(QPointF(3.5, 3), QPointF(3.5, 13));
    } else if (Has(name, "NextPage") || Has(name, "LastPage")) {
        Triangle(p, QPointF(4, 3), QPointF(4, 13), QPointF(11, 8));
        if (Has(name, "Last")) p.drawLine(QPointF(12.5, 3), QPointF(12.5, 13));
    } else if (Has(name, "SortArrowUp") || Has(name, "_Up_")) {
        Triangle(p, QPointF(3, 12), QPointF(13, 12), QPointF(8, 4));
    } else if (Has(name, "SortArrow") || Has(name, "Down") || Has(name, "Flyout")) {
        Triangle(p, QPointF(3, 4), QPointF(13, 4), QPointF(8, 12));
    } else if (Has(name, "ArrowHeadRight")) {
        Triangle(p, QPointF(4, 3), QPointF(4, 13), QPointF(12, 8));
    } else if (Has(name, "Link")) {
        p.drawRoundedRect(QRectF(1.5, 5.5, 7, 5), 2.5, 2.5);
        p.drawRoundedRect(QRectF(7.5, 5.5, 7, 5), 2.5, 2.5);
        if (Has(name, "Unlink")) {
            p.setPen(QPen(scheme.accent, 1.5));
            p.drawLine(QPointF(8, 2), QPointF(8, 14));
        }
    } else if (Has(name, "Lock")) {
        p.drawRect(QRectF(3.5, 7.5, 9, 7));
        // Arc angles are in sixteenths of a degree: a 180-degree shackle for Lock, 120 degrees for
        // a name that also holds Unlock.
        p.drawArc(QRectF(5, 2, 6, 9), 0, Has(name, "Unlock") ? 120 * 16 : 180 * 16);
    } else if (Has(name, "Visibility")) {
        QPainterPath eye;
        eye.moveTo(1, 8);
        eye.quadTo(8, 1, 15, 8);
        eye.quadTo(8, 15, 1, 8);
        p.drawPath(eye);
        // Without Outline the eye gets a filled pupil of radius 2.
        if (!Has(name, "Outline")) {
            p.setBrush(scheme.ink);
            p.drawEllipse(QPointF(8, 8), 2, 2);
        }
    } else if (Has(name, "Print")) {
        p.drawRect(QRectF(2.5, 6.5, 11, 5));
        p.drawRect(QRectF(4.5, 2.5, 7, 4));
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    } else if (Has(name, "Folder")) {
        QPainterPath folder;
        folder.moveTo(1.5, 4);
        folder.lineTo(6, 4);
        folder.lineTo(7.5, 5.5);
        folder.lineTo(14.5, 5.5);
        folder.lineTo(14.5, 13.5);
        folder.lineTo(1.5, 13.5);
        folder.closeSubpath();
        p.drawPath(folder);
    } else if (Has(name, "Place")) {
        p.drawRect(QRectF(2.5, 7.5, 11, 7));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 10));
        Triangle(p, QPointF(5.5, 8), QPointF(10.5, 8), QPointF(8, 11));
    } else if (Has(name, "Update") || Has(name, "Reset")) {
        // An open circle of 300 degrees starting at 30 degrees, with a filled arrowhead next to
        // the gap on the right.
        p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 300 * 16);
        Triangle(p, QPointF(11, 1.5), QPointF(14.5, 5.5), QPointF(10, 6.5));
    } else if (Has(name, "Measure")) {
        p.drawRect(QRectF(1.5, 5.5, 13, 5));
        // Four ticks at x 4, 7, 10 and 13 hang from the top edge of the ruler.
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(4 + i * 3, 5.5), QPointF(4 + i * 3, 8));
    } else if (Has(name, "Sampler")) {
        p.drawLine(QPointF(2.5, 13.5), QPointF(10, 6));
        p.setBrush(scheme.ink);
        p.drawEllipse(QPointF(11.5, 4.5), 2.5, 2.5);
    } else if (Has(name, "WidthHeight")) {
        p.drawPolyline(QPolygonF({QPointF(2, 5), QPointF(2, 2), QPointF(14, 2), QPointF(14, 5)}));
        p.drawPolyline(QPolygonF({QPointF(5, 14), QPointF(2, 14), QPointF(2, 7)}));
    } else if (Has(name, "Slider")) {
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.setBrush(scheme.ink);
        p.drawEllipse(QPointF(8, 8), 3, 3);
    } else if (Has(name, "Align") || Has(name, "Justify") || Has(name, "Indent") || Has(name, "Space")) {
        TextLines(p, name);
    } else if (Has(name, "Text") || Has(name, "Character") || Has(name, "Type")) {
        Letter(p, name);
    } else {
        // Names that match no branch get a plain rounded square, so every listed name yields some
        // picture.
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    }
}

// Grippers are rows of square dots in whole pixels, along the picture's long side (both ways for a
// square one).
void DrawGripper(QPainter& p, const QSize& size, int scale, const Scheme& scheme) {
    // Dots and their spacing scale together: at scale 2 each dot is 2 x 2 pixels and the dots are
    // 6 pixels apart.
    const int dot = scale;
    const int step = 3 * scale;
    const bool square = size.width() == size.height();
    // A 16 x 4 strip at scale 1 starts at 1 with step 3: x 1, 4, 7, 10 and 13 fit, y only 1, so
    // one row of five dots.
    for (int y = step / 2; y + dot <= size.height(); y += step) {
        for (int x = step / 2; x + dot <= size.width(); x += step) {
            // For a 12 x 12 grip, dots with x + y below 11 are skipped, which keeps (10, 1), (7,
            // 4), (4, 7), (1, 10) and every dot below and right of them.
            if (square && x + y < size.width() - dot) continue;  // the lower right triangle of a resize grip
            p.fillRect(QRect(x, y, dot, dot), scheme.ink);
        }
    }
}

QImage DrawIcon(const QString& name, const Scheme& scheme, int scale) {
    const QSize size = BaseSize(name) * scale;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Grippers are drawn before antialiasing is switched on, so their dots keep hard pixel edges.
    if (name.contains(QLatin1String("Gripper"))) {
        DrawGripper(painter, size, scale, scheme);
        painter.end();
        return image;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The 16-unit grid is scaled to the shorter side and centred along the longer one: 24 x 16
    // gives factor 1 and a shift of 4 to the right.
    const qreal side = qMin(size.width(), size.height());
    const qreal factor = side / 16.0;
    // Very flat or narrow pictures stretch the design grid to fill them.
    const bool stretch = size.width() > 2 * size.height() || size.height() > 2 * size.width();
    if (stretch) {
        painter.scale(size.width() / 16.0, size.height() / 16.0);
    } else {
        painter.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
        painter.scale(factor, factor);
    }
    DrawGlyph(painter, name, scheme);
    painter.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage and 1 any read or write failure; the first failure ends the
    // run.
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeIcons <name list> <output folder>\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "MakeIcons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    // Pictures go into a DirozadovurIcons subfolder, and the collection file lists them by their
    // paths relative to the output folder.
    if (!output.mkpath(QStringLiteral("DirozadovurIcons"))) {
        std::fprintf(stderr, "MakeIcons: cannot create %s\n", argv[2]);
        return 1;
    }
    QString collection = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
    QTextStream names(&list);
    while (!names.atEnd()) {
        // Each line holds one name; surrounding white space is trimmed and blank lines are
        // skipped.
        const QString name = names.readLine().trimmed();
        if (name.isEmpty()) continue;
        for (const Scheme* scheme : {&kLight, &kDark}) {
            for (int scale : {1, 2}) {
                const QString file = QStringLiteral("DirozadovurIcons/%1%2%3.png")
                                         .arg(name, QLatin1String(scheme->suffix),
                                              scale == 2 ? QStringLiteral("@2x") : QString());
                if (!DrawIcon(name, *scheme, scale).save(output.filePath(file), "PNG")) {
                    std::fprintf(stderr, "MakeIcons: cannot write %s\n", qPrintable(file));
                    return 1;
                }
                collection += QStringLiteral("    <file>%1</file>\n").arg(file);
            }
        }
    }
    collection += QStringLiteral("  </qresource>\n</RCC>\n");
    // Written only after every picture was saved; an earlier failure leaves the pictures written
    // so far and does not write the collection file.
    QFile qrc(output.filePath(QStringLiteral("DirozadovurSpectrumIcons.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrc.write(collection.toUtf8()) < 0) {
        std::fprintf(stderr, "MakeIcons: cannot write the resource collection\n");
        return 1;
    }
    return 0;
}
