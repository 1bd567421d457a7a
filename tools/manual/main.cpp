// Lays the manual's Markdown text out as a PDF: vm_manual <text.md> <manual.pdf>.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int kResolution = 300;

// Heading sizes in points for levels 1 to 3; deeper levels use the last one.
constexpr qreal kHeadingSizes[] = {22.0, 15.0, 12.5};
constexpr qreal kBodySize = 10.5;

QFont bodyFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kBodySize);
    return font;
}

// Markdown gives structure only; the look (sizes, colours, spacing) is set here so the
// source text stays plain.
void style(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat blockFormat = block.blockFormat();
        const int level = blockFormat.headingLevel();
        if (level > 0) {
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat heading;
            heading.setFontPointSize(kHeadingSizes[std::min(level, 3) - 1]);
            heading.setFontWeight(QFont::Bold);
            heading.setForeground(QColor(level == 1 ? 0x1f4e79 : 0x2e2e2e));
            cursor.mergeCharFormat(heading);
            blockFormat.setTopMargin(level == 1 ? 0 : 14);
            blockFormat.setBottomMargin(6);
        } else {
            blockFormat.setBottomMargin(5);
            blockFormat.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
        }
        cursor.clearSelection();
        cursor.setBlockFormat(blockFormat);
    }
}

}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vm_manual <text.md> <manual.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vm_manual: cannot read %s\n", argv[1]);
        return 1;
    }

    QTextDocument document;
    document.setDefaultFont(bodyFont());
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    style(document);

    const QString output = QString::fromLocal8Bit(argv[2]);
    {
        QPdfWriter writer(output);
        writer.setResolution(kResolution);
        writer.setTitle(QStringLiteral("Welcome to TOLV Vellumark"));
        writer.setCreator(QStringLiteral("TOLV Vellumark"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        // print() lays the text out on pages with its own margins and page numbers.
        document.print(&writer);
    }
    QFile written(output);
    if (!written.exists() || written.size() == 0) {
        std::fprintf(stderr, "vm_manual: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
