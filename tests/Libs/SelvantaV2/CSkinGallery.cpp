/*
 * Lays out everything a skin entry serves as labelled cells on a page of fixed width and paints
 * them. The constructor does the whole layout: each section asks the skin for ids 0 to 255, and
 * those it knows become groups of cells that flow left to right and wrap. Cells hold ids, not
 * records, so painting asks the skin again; the skin must outlive the widget and go on serving the
 * same ids. The cursor and the row height are the layout state shared by all sections, so the
 * order of the calls is the order on the page.
 */
#include "CSkinGallery.h"

#include <Basis/Common/CSkinEntry.h>

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>

namespace {
constexpr int kMargin = 10;
constexpr int kGap = 3;
constexpr int kGroupGap = 14;
constexpr int kSwatch = 24;
constexpr int kColourOnlyButton = 20;
constexpr int kLineLength = 120;
// Enough ids to pass every table's end.
constexpr int kIdLimit = 256;

// Indexed by the state of an icon cell, so the order has to match the heading in AddIcons: state 3
// is Disabled.
const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};

// Takes the larger width and the larger height separately, so 40x30 and 30x50 give 40x50, a size
// neither picture has.
QSize Larger(const QSize& a, const QSize& b)
{
    return a.expandedTo(b);
}
} // namespace

// The skin is borrowed, not owned. Colour 1, text colour 0 and fonts 38 and 15 are dereferenced at
// once, so the skin must already serve them.
CSkinGallery::CSkinGallery(GUI_SKIN::CSkinEntry* skin, QWidget* parent) : QWidget(parent), m_skin(skin)
{
    m_background = *m_skin->get_skin_color(1);
    m_textColour = *m_skin->get_skin_text_color(0);
    m_labelFont = *m_skin->get_font(38);
    m_headingFont = *m_skin->get_font(15);
    m_cursor = QPoint(kMargin, kMargin);

    AddButtons();
    AddIcons();
    AddPixmaps();
    AddFonts();
    AddColours(Kind::DefineColour, QStringLiteral("Define colours"));
    AddColours(Kind::SkinColour, QStringLiteral("Skin colours"));
    AddColours(Kind::TextColour, QStringLiteral("Text colours"));
    AddLines();
    // Has to follow the last section: the cursor is at the top of the last row, so that row's
    // height and the margin are still to be added.
    setFixedSize(kWidth, m_cursor.y() + m_rowHeight + kMargin);
    setAutoFillBackground(false);
}

// The pointer goes into m_cells, which is filled only during construction, so it stays valid as
// long as the gallery.
const CSkinGallery::Cell* CSkinGallery::Find(Kind kind, int id, int state) const
{
    for (const Cell& cell : m_cells) {
        if (cell.kind == kind && cell.id == id && cell.state == state)
            return &cell;
    }
    return nullptr;
}

// AddFonts measures this text and Paint draws it; if the two differed, the line would not fit its
// cell.
QString CSkinGallery::FontSample(int id, const QFont& font)
{
    return QStringLiteral("%1: %2 px, weight %3. Camera 12 live 0:59").arg(id).arg(font.pixelSize()).arg(font.weight());
}

void CSkinGallery::Section(const QString& heading)
{
    const QFontMetrics metrics(m_headingFont);
    // The first section starts at the top margin; once there are cells, a section leaves 28 px
    // below the row before it.
    const int top = m_cursor.y() + m_rowHeight + (m_cells.isEmpty() ? 0 : 2 * kGroupGap);
    // drawText takes a baseline, so the ascent is added to the top edge.
    m_headings.append(qMakePair(QPoint(kMargin, top + metrics.ascent()), heading));
    m_cursor = QPoint(kMargin, top + metrics.height() + kGap * 2);
    m_rowHeight = 0;
}

// Keeps a group together on one row. The label and each cell are followed by 3 px, so five 40 px
// cells take 5 * 43 = 215 px beside the label.
void CSkinGallery::Group(const QString& label, const QList<Cell>& cells)
{
    const QFontMetrics metrics(m_labelFont);
    const int labelWidth = label.isEmpty() ? 0 : metrics.horizontalAdvance(label) + kGap;
    int width = labelWidth, height = metrics.height();
    for (const Cell& cell : cells) {
        width += cell.rect.width() + kGap;
        height = qMax(height, cell.rect.height());
    }
    // Wraps when the group would pass x = 1490. At the left margin it stays even if it is too
    // wide, since a new row would give no more room.
    if (m_cursor.x() > kMargin && m_cursor.x() + width > kWidth - kMargin) {
        m_cursor = QPoint(kMargin, m_cursor.y() + m_rowHeight + kGroupGap);
        m_rowHeight = 0;
    }
    if (!label.isEmpty())
        m_texts.append(qMakePair(m_cursor + QPoint(0, metrics.ascent()), label));
    int x = m_cursor.x() + labelWidth;
    // Callers fill in sizes only; each copy gets its final position here.
    for (Cell cell : cells) {
        cell.rect.moveTopLeft(QPoint(x, m_cursor.y()));
        x += cell.rect.width() + kGap;
        m_cells.append(cell);
    }
    m_cursor.rx() += width + kGroupGap;
    m_rowHeight = qMax(m_rowHeight, height);
}

void CSkinGallery::AddButtons()
{
    Section(QStringLiteral("Button sets: normal, pressed, hover, disabled, selected"));
    for (int id = 0; id < kIdLimit; ++id) {
        const GUI_SKIN::BUTTONIMG* set = m_skin->get_button_image(quint32(id));
        if (!set)
            continue;
        QSize size;
        for (const QPixmap* picture :
             {set->img_normal, set->img_pressed, set->img_hover, set->img_disabled, set->img_selected}) {
            if (picture)
                size = Larger(size, picture->size());
        }
        // Without any picture that has a size, a 20 px square is left to show the background
        // colours alone.
        if (size.isEmpty())
            size = QSize(kColourOnlyButton, kColourOnlyButton);
        QList<Cell> cells;
        for (int state = 0; state < GUI_SKIN::StateCount; ++state) {
            // A missing colour set and an invalid colour both fall back to the page background.
            const QColor colour = set->bg_colors ? set->bg_colors->color[state] : QColor();
            cells.append({Kind::Button, id, state, QRect(QPoint(), size), colour.isValid() ? colour : m_background});
        }
        Group(QString::number(id), cells);
    }
}

void CSkinGallery::AddIcons()
{
    Section(QStringLiteral("Icons: Normal, Active, Selected, Disabled"));
    for (int id = 0; id < kIdLimit; ++id) {
        const GUI_SKIN::ICONIMG* icon = m_skin->get_icon_image(quint16(id));
        if (!icon)
            continue;
        QList<Cell> cells;
        for (int mode = 0; mode < 4; ++mode)
            cells.append({Kind::Icon, id, mode, QRect(QPoint(), icon->size), m_background});
        Group(QString::number(id), cells);
    }
}

void CSkinGallery::AddPixmaps()
{
    Section(QStringLiteral("Single pictures"));
    for (int id = 0; id < kIdLimit; ++id) {
        const GUI_SKIN::PIXIMG* image = m_skin->get_pixmap_image(quint32(id));
        if (image && image->pixmap)
            Group(QString::number(id), {{Kind::Pixmap, id, 0, QRect(QPoint(), image->pixmap->size()), m_background}});
    }
}

void CSkinGallery::AddFonts()
{
    Section(QStringLiteral("Fonts"));
    for (int id = 0; id < kIdLimit; ++id) {
        const QFont* font = m_skin->get_font(quint16(id));
        if (!font)
            continue;
        const QSize size = QFontMetrics(*font).size(Qt::TextSingleLine, FontSample(id, *font));
        // One font a row.
        m_cursor.rx() = kWidth;
        // With the cursor at 1500 the limit of 1490 is passed whatever the width, so Group starts
        // a new row, even for the first font.
        Group(QString(), {{Kind::Font, id, 0, QRect(QPoint(), size), m_background}});
    }
}

// A kind other than DefineColour and SkinColour is read as a text colour, so callers must pass one
// of the three colour kinds.
void CSkinGallery::AddColours(Kind kind, const QString& heading)
{
    Section(heading);
    for (int id = 0; id < kIdLimit; ++id) {
        const quint16 key = quint16(id);
        const QColor* colour = kind == Kind::DefineColour ? m_skin->get_define_color(key)
                             : kind == Kind::SkinColour   ? m_skin->get_skin_color(key)
                                                          : m_skin->get_skin_text_color(key);
        if (colour)
            Group(QString::number(id), {{kind, id, 0, QRect(0, 0, kSwatch, kSwatch), m_background}});
    }
}

// The cell is 8 px taller than the line, which leaves background above and below it: a 2 px line
// gets a 10 px cell.
void CSkinGallery::AddLines()
{
    Section(QStringLiteral("Line styles"));
    for (int id = 0; id < kIdLimit; ++id) {
        if (const GUI_SKIN::LINEINFO* line = m_skin->get_skin_line_info(quint16(id)))
            Group(QString::number(id), {{Kind::Line, id, 0, QRect(0, 0, kLineLength, line->width + 8), m_background}});
    }
}

// Only ids found during layout have cells, so the records are expected to be there still. The
// button pictures are listed in the order of the states; a state without a picture gives a null
// pixmap.
QPixmap CSkinGallery::Picture(const Cell& cell) const
{
    if (cell.kind == Kind::Button) {
        const GUI_SKIN::BUTTONIMG* set = m_skin->get_button_image(quint32(cell.id));
        const QPixmap* pictures[] = {set->img_normal, set->img_pressed, set->img_hover, set->img_disabled,
                                     set->img_selected};
        return pictures[cell.state] ? *pictures[cell.state] : QPixmap();
    }
    if (cell.kind == Kind::Icon) {
        const GUI_SKIN::ICONIMG* icon = m_skin->get_icon_image(quint16(cell.id));
        return icon->icon->pixmap(icon->size, kModes[cell.state], QIcon::Off);
    }
    if (cell.kind == Kind::Pixmap)
        return *m_skin->get_pixmap_image(quint32(cell.id))->pixmap;
    return QPixmap();
}

void CSkinGallery::Paint(QPainter& painter, const Cell& cell) const
{
    // Comes first because pictures may be transparent or smaller than their cell.
    painter.fillRect(cell.rect, cell.background);
    switch (cell.kind) {
    case Kind::Button:
    case Kind::Icon:
    case Kind::Pixmap: {
        const QPixmap picture = Picture(cell);
        if (!picture.isNull())
            painter.drawPixmap(cell.rect.topLeft(), picture);
        break;
    }
    case Kind::Font: {
        const QFont& font = *m_skin->get_font(quint16(cell.id));
        painter.setFont(font);
        painter.setPen(m_textColour);
        painter.drawText(cell.rect, Qt::AlignLeft | Qt::AlignTop, FontSample(cell.id, font));
        break;
    }
    case Kind::DefineColour: painter.fillRect(cell.rect, *m_skin->get_define_color(quint16(cell.id))); break;
    case Kind::SkinColour: painter.fillRect(cell.rect, *m_skin->get_skin_color(quint16(cell.id))); break;
    case Kind::TextColour: painter.fillRect(cell.rect, *m_skin->get_skin_text_color(quint16(cell.id))); break;
    case Kind::Line: {
        const GUI_SKIN::LINEINFO* line = m_skin->get_skin_line_info(quint16(cell.id));
        // In a 10 px cell at y = 100 the centre is 104, and a 2 px line covers rows 103 and 104.
        const int y = cell.rect.center().y();
        painter.fillRect(QRect(cell.rect.left(), y - line->width / 2, cell.rect.width(), line->width), line->color);
        break;
    }
    }
}

// Cells come last because Paint changes the painter's font and pen for font samples and does not
// restore them, which would spoil the headings and labels.
void CSkinGallery::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_textColour);
    painter.setFont(m_headingFont);
    for (const auto& [position, text] : m_headings)
        painter.drawText(position, text);
    painter.setFont(m_labelFont);
    for (const auto& [position, text] : m_texts)
        painter.drawText(position, text);
    for (const Cell& cell : m_cells)
        Paint(painter, cell);
}
