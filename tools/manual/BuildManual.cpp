// Builds the user manual: Markdown in, PDF out, through Qt's own text
// layout and PDF writer, so the build needs nothing beyond Qt.
//
//   build_manual MANUAL.md PICTURE_DIR VERSION OUT.pdf
//
// Pictures named in the Markdown are looked up in PICTURE_DIR and scaled
// down to the text width; "@VERSION@" in the text becomes VERSION.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "build_manual: %s %s\n", what, qPrintable(detail));
    return 1;
}

// Every picture at most `width` wide and `height` high, in proportion and
// centred; a picture that cannot be read fails the build instead of leaving
// a hole in the manual.
bool FitPictures(QTextDocument& doc, const QString& pictureDir, qreal width, qreal height) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image(pictureDir + "/" + format.name());
            if (image.isNull()) {
                Fail("cannot read picture", format.name());
                return false;
            }
            const qreal w = std::min<qreal>(
                {width, qreal(image.width()), height * image.width() / image.height()});
            format.setWidth(w);
            format.setHeight(w * image.height() / image.width());
            doc.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
            QTextBlockFormat centred = block.blockFormat();
            centred.setAlignment(Qt::AlignHCenter);
            cursor.setBlockFormat(centred);
        }
    }
    return true;
}

// Tables across the text width, with a little air in their cells.
void WidenTables(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setCellPadding(3);
        format.setBorderCollapse(true);
        table->setFormat(format);
    }
}

// Lays the document out on pages of `pageSize` with `frameMargin` all
// round, as printing does (in the screen's pixels, which printing scales
// to the printer), and fails on every line that runs past the right
// margin: a long line in a code block is never wrapped and would be cut
// off on paper.
bool EveryLineFits(const QTextDocument& doc, QSizeF pageSize, int frameMargin) {
    std::unique_ptr<QTextDocument> laidOut(doc.clone());
    QTextFrameFormat frame = laidOut->rootFrame()->frameFormat();
    frame.setMargin(frameMargin);
    laidOut->rootFrame()->setFrameFormat(frame);
    laidOut->setPageSize(pageSize);
    QAbstractTextDocumentLayout* layout = laidOut->documentLayout();
    const qreal limit = pageSize.width() - frameMargin;
    bool fits = true;
    for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (box.left() + line.x() + line.naturalTextWidth() <= limit + 0.5) continue;
            Fail("line runs off the page:", block.text().mid(line.textStart(), line.textLength()));
            fits = false;
        }
    }
    return fits;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: build_manual MANUAL.md PICTURE_DIR VERSION OUT.pdf\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]),
                  pictureDir = QString::fromLocal8Bit(argv[2]),
                  version = QString::fromLocal8Bit(argv[3]), out = QString::fromLocal8Bit(argv[4]);

    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read", source);
    QString text = QString::fromUtf8(file.readAll());
    text.replace("@VERSION@", version);

    QPdfWriter writer(out);
    writer.setTitle("Mountrix User Manual");
    writer.setCreator("Mountrix " + version);
    // The printable area starts 2 mm in; the document's own frame adds its
    // 2 cm margins and the page numbers.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter));
    writer.setResolution(300);

    QTextDocument doc;
    doc.setDefaultFont(QFont("Liberation Serif", 11));
    doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    // Pictures are sized in pixels of the screen the layout assumes.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Inch);
    const int frameMargin = int(2 / 2.54 * dpi);
    // Half a page at most, so that a picture keeps its text on its page.
    if (!FitPictures(doc, pictureDir, page.width() * dpi - 2 * frameMargin,
                     (page.height() * dpi - 2 * frameMargin) / 2))
        return 1;

    WidenTables(doc);
    if (!EveryLineFits(doc, QSizeF(page.width() * dpi, page.height() * dpi), frameMargin)) return 1;
    doc.print(&writer);
    return 0;
}
