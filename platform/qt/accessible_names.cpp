// A control is named by the label beside it in its row, its trailing dots, colons and blanks cut,
// as the label itself is named; a figure beside a button is that button's total. Where the page
// repeats a block of rows under a heading for each person (or car, or student), every control of
// such a block carries the block's heading (an underlined label), and elsewhere a label the page
// shows twice is made unique by the heading above it. A control without a label takes its hint,
// else its column's heading with its row; a memo is named by its first line; a group of controls
// by its caption, else its hint. The page names what nothing on it says (the graph's series
// boxes, the table, a figure it has words for).
#include "platform/qt/accessible_names.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/control_rows.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/caption_text.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/panels.hpp"
#include "platform/ui/text_controls.hpp"

namespace qtui {
namespace {

// A caption as a name: accelerators, runs of blanks and the trailing dots and colons go.
std::string Cleaned(std::string_view caption) {
    std::string words;
    for (char c : ui::StripAccelerator(caption)) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (blank && (words.empty() || words.back() == ' ')) continue;
        words.push_back(blank ? ' ' : c);
    }
    while (!words.empty() && (words.back() == '.' || words.back() == ':' || words.back() == ' '))
        words.pop_back();
    return words;
}

// "Current age" reads "current age" after a heading; a label with a name in it keeps its case.
std::string AfterHeading(std::string text) {
    const bool plain = std::none_of(text.begin() + (text.empty() ? 0 : 1), text.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) != 0;
    });
    if (plain && !text.empty()) text[0] = static_cast<char>(std::tolower(text[0]));
    return text;
}

// "INSTRUCTIONS" names a memo as "Instructions".
std::string FirstLine(const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = Cleaned(text.substr(start, end - start));
        if (!line.empty()) {
            const bool shouting = std::none_of(line.begin(), line.end(), [](char c) {
                return std::islower(static_cast<unsigned char>(c)) != 0;
            });
            if (shouting) {
                for (std::size_t i = 1; i < line.size(); ++i)
                    line[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
            }
            return line;
        }
        start = end + 1;
    }
    return {};
}

const ui::CaptionControl* AsNamer(const ui::Control& control) {
    if (auto* label = dynamic_cast<const ui::Label*>(&control)) return label;
    if (auto* button = dynamic_cast<const ui::Button*>(&control)) return button;
    return nullptr;
}

bool IsHeading(const ui::Control& control) {
    return dynamic_cast<const ui::Label*>(&control) != nullptr &&
           control.Font().Style.Has(ui::FontStyle::Underline);
}

// One heading of a label's row of column headings ("Year", "Cost"), apart by two blanks or more.
struct ColumnHeading {
    const ui::Control* Label = nullptr;
    std::string Text;
    bool operator==(const ColumnHeading& other) const {
        return Label == other.Label && Text == other.Text;
    }
};

// The controls of one container from the top down, in rows.
std::vector<std::vector<const ui::Control*>> Rows(std::vector<const ui::Control*> controls) {
    std::stable_sort(
        controls.begin(), controls.end(),
        [](const ui::Control* a, const ui::Control* b) { return a->Top() < b->Top(); });
    std::vector<std::vector<const ui::Control*>> rows;
    for (const ui::Control* control : controls) {
        if (rows.empty() || !SameRow(BoxOf(*rows.back().front()), BoxOf(*control)))
            rows.emplace_back();
        rows.back().push_back(control);
    }
    return rows;
}

// The headings of a container that head one block of rows each for the persons (cars,
// students) of the page, told by a label that two blocks show: each heading with the controls of
// its block. The page as built counts, hidden rows included, so that a plan of one person hears
// the same names as a plan of two. A block runs down to the next heading; the last one has no
// more rows than the blocks before it, so a total beneath is nobody's.
std::map<const ui::Control*, const ui::Control*> RepeatedBlocks(
    const std::vector<const ui::Control*>& controls) {
    std::vector<const ui::Control*> headings;
    for (const ui::Control* control : controls) {
        if (IsHeading(*control)) headings.push_back(control);
    }
    std::stable_sort(
        headings.begin(), headings.end(),
        [](const ui::Control* a, const ui::Control* b) { return a->Top() < b->Top(); });
    std::vector<std::vector<std::vector<const ui::Control*>>> blocks;
    for (std::size_t h = 0; h < headings.size(); ++h) {
        const ui::Control& heading = *headings[h];
        std::vector<const ui::Control*> members;
        for (const ui::Control* control : controls) {
            if (IsHeading(*control) || control->Top() <= heading.Top() ||
                SameRow(BoxOf(*control), BoxOf(heading)) ||
                (h + 1 < headings.size() && control->Top() >= headings[h + 1]->Top())) {
                continue;
            }
            members.push_back(control);
        }
        blocks.push_back(Rows(std::move(members)));
    }
    const auto captions = [](const std::vector<std::vector<const ui::Control*>>& rows) {
        std::vector<std::string> found;
        for (const auto& row : rows) {
            for (const ui::Control* control : row) {
                if (auto* label = dynamic_cast<const ui::Label*>(control)) {
                    if (std::string text = Cleaned(label->Caption()); !text.empty())
                        found.push_back(std::move(text));
                }
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    std::vector<bool> repeated(blocks.size(), false);
    for (std::size_t a = 0; a < blocks.size(); ++a) {
        for (std::size_t b = a + 1; b < blocks.size(); ++b) {
            const std::vector<std::string> first = captions(blocks[a]);
            const std::vector<std::string> second = captions(blocks[b]);
            std::vector<std::string> shared;
            std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                                  std::back_inserter(shared));
            if (!shared.empty()) repeated[a] = repeated[b] = true;
        }
    }
    std::size_t longest = 0;
    for (std::size_t h = 0; h + 1 < blocks.size(); ++h) {
        if (repeated[h]) longest = std::max(longest, blocks[h].size());
    }
    if (!blocks.empty() && repeated.back() && blocks.back().size() > longest)
        blocks.back().resize(longest);
    std::map<const ui::Control*, const ui::Control*> headingOf;
    for (std::size_t h = 0; h < blocks.size(); ++h) {
        if (!repeated[h]) continue;
        for (const auto& row : blocks[h]) {
            for (const ui::Control* control : row) headingOf[control] = headings[h];
        }
    }
    return headingOf;
}

bool IsGroup(const ui::Control& control) {
    return dynamic_cast<const ui::ContainerControl*>(&control) != nullptr;
}

class Namer {
  public:
    Namer(const ui::Form& form, const WidgetLookup& widgetOf) : form_(form), widgetOf_(widgetOf) {
        Collect(form);
        for (const ui::Control* control : shown_) {
            if (const ui::CaptionControl* namer = AsNamer(*control))
                ++shownCaptions_[Cleaned(namer->Caption())];
        }
    }

    void Apply() {
        for (const ui::Control* control : shown_) {
            QWidget* widget = widgetOf_(*control);
            if (widget == nullptr || dynamic_cast<const ui::Label*>(control) != nullptr ||
                (widget->focusPolicy() == Qt::NoFocus && !IsGroup(*control))) {
                continue;
            }
            const QString name = ToQString(NameOf(*control));
            if (widget->accessibleName() != name) widget->setAccessibleName(name);
        }
        for (const ui::Control* control : all_) {
            if (auto* label = dynamic_cast<const ui::Label*>(control)) {
                const auto tied = buddies_.find(label);
                Tie(*label, tied == buddies_.end() ? nullptr : widgetOf_(*tied->second));
                // Read as its words, without the leader that only guides the eye.
                if (QWidget* widget = widgetOf_(*label)) {
                    const QString name = ToQString(Cleaned(label->Caption()));
                    if (widget->accessibleName() != name) widget->setAccessibleName(name);
                }
            }
        }
    }

  private:
    void Collect(const ui::Container& container) {
        std::vector<const ui::Control*> here;
        for (const auto& control : container.Controls()) {
            all_.push_back(control.get());
            here.push_back(control.get());
            if (Shown(*control)) shown_.push_back(control.get());
            if (auto* inner = dynamic_cast<const ui::Container*>(control.get())) Collect(*inner);
        }
        blockHeadings_.merge(RepeatedBlocks(here));
    }

    bool Focusable(const ui::Control& control) const {
        if (dynamic_cast<const ui::Label*>(&control) != nullptr) return false;
        QWidget* widget = widgetOf_(control);
        return widget != nullptr && widget->focusPolicy() != Qt::NoFocus;
    }

    std::string NameOf(const ui::Control& control) {
        if (const auto known = names_.find(&control); known != names_.end()) return known->second;
        std::string name = FindName(control);
        names_[&control] = name;
        return name;
    }

    std::string FindName(const ui::Control& control) {
        if (!control.AccessibleName().empty()) return control.AccessibleName();
        // A captioned button says what it is for; the widget's own name is its caption.
        if (auto* captioned = dynamic_cast<const ui::CaptionControl*>(&control);
            captioned && !Cleaned(captioned->Caption()).empty()) {
            return {};
        }
        if (auto* memo = dynamic_cast<const ui::Memo*>(&control)) {
            if (std::string line = FirstLine(memo->Text()); !line.empty()) return line;
        }
        if (const ui::CaptionControl* beside = NamerBeside(control)) {
            std::string text = Cleaned(beside->Caption());
            // The figure beside a button is what the button leads to, not the button.
            if (dynamic_cast<const ui::Label*>(beside) == nullptr) return text + ", total";
            buddies_[beside] = &control;
            if (const auto block = blockHeadings_.find(&control); block != blockHeadings_.end()) {
                if (std::string heading =
                        Cleaned(static_cast<const ui::Label*>(block->second)->Caption());
                    !heading.empty() && block->second != beside) {
                    return heading + ", " + AfterHeading(text);
                }
            }
            if (shownCaptions_[text] > 1) {
                if (const ui::Control* heading = HeadingAbove(control))
                    return Cleaned(static_cast<const ui::Label*>(heading)->Caption()) + ", " +
                           AfterHeading(text);
            }
            return text;
        }
        if (!control.Hint().empty()) return control.Hint();
        if (const std::optional<ColumnHeading> column = ColumnOf(control)) {
            if (const ui::Control* head = RowHead(control))
                return NameOf(*head) + ", " + AfterHeading(column->Text);
            return column->Text + " " + std::to_string(RowNumber(control, *column));
        }
        const std::string& caption = form_.Caption();
        return Cleaned(caption.substr(0, caption.find('[')));
    }

    // The nearest label or button at the left in the row, with no other control between.
    const ui::CaptionControl* NamerBeside(const ui::Control& control) const {
        const Box box = BoxOf(control);
        const ui::CaptionControl* best = nullptr;
        for (const ui::Control* other : shown_) {
            const ui::CaptionControl* namer = AsNamer(*other);
            if (namer == nullptr || &other->Parent() != &control.Parent() ||
                other->Left() >= box.Left || !SameRow(BoxOf(*other), box)) {
                continue;
            }
            if (best == nullptr || other->Left() > best->Left()) best = namer;
        }
        if (best == nullptr) return nullptr;
        for (const ui::Control* other : shown_) {
            if (other != &control && &other->Parent() == &control.Parent() && Focusable(*other) &&
                other->Left() > best->Left() && other->Left() < box.Left &&
                SameRow(BoxOf(*other), box)) {
                return nullptr;
            }
        }
        return best;
    }

    const ui::Control* HeadingAbove(const ui::Control& control) const {
        const ui::Control* best = nullptr;
        for (const ui::Control* other : shown_) {
            if (IsHeading(*other) && &other->Parent() == &control.Parent() &&
                other->Top() < control.Top() && (best == nullptr || other->Top() > best->Top())) {
                best = other;
            }
        }
        return best;
    }

    // The heading in the nearest label above whose column lies over the control.
    std::optional<ColumnHeading> ColumnOf(const ui::Control& control) {
        if (const auto known = columns_.find(&control); known != columns_.end())
            return known->second;
        const Box box = BoxOf(control);
        std::optional<ColumnHeading> found;
        int foundTop = 0;
        for (const ui::Control* other : shown_) {
            auto* label = dynamic_cast<const ui::Label*>(other);
            if (label == nullptr || &other->Parent() != &control.Parent() ||
                other->Top() >= box.Top || SameRow(BoxOf(*other), box) ||
                (found && other->Top() <= foundTop)) {
                continue;
            }
            if (auto heading = HeadingOver(*label, box)) {
                found = ColumnHeading{label, *heading};
                foundTop = other->Top();
            }
        }
        columns_[&control] = found;
        return found;
    }

    // The part of the label's caption that stands most over the box, measured in the font the
    // label is drawn in.
    std::optional<std::string> HeadingOver(const ui::Label& label, const Box& box) const {
        QWidget* widget = widgetOf_(label);
        if (widget == nullptr) return std::nullopt;
        const QFontMetrics metrics(widget->font());
        const QString caption = ToQString(ui::StripAccelerator(label.Caption()));
        std::optional<std::string> best;
        int bestShared = 0;
        int at = 0;
        for (const QString& part : caption.split(QStringLiteral("  "))) {
            const int start = label.Left() + metrics.horizontalAdvance(caption.left(at));
            at += static_cast<int>(part.size()) + 2;
            const QString word = part.trimmed();
            if (word.isEmpty()) continue;
            const int first =
                start + metrics.horizontalAdvance(part.left(static_cast<int>(part.indexOf(word))));
            const int shared =
                Overlap(first, first + metrics.horizontalAdvance(word), box.Left, box.Right);
            if (shared > bestShared) {
                best = Cleaned(ToStdString(word));
                bestShared = shared;
            }
        }
        return best;
    }

    // The control at the start of the row, when the control is not there itself.
    const ui::Control* RowHead(const ui::Control& control) const {
        const Box box = BoxOf(control);
        const ui::Control* head = nullptr;
        for (const ui::Control* other : shown_) {
            if (other != &control && &other->Parent() == &control.Parent() && Focusable(*other) &&
                other->Left() < box.Left && SameRow(BoxOf(*other), box) &&
                (head == nullptr || other->Left() < head->Left())) {
                head = other;
            }
        }
        return head;
    }

    // Counted from 1 down the column, among the controls that start their rows.
    int RowNumber(const ui::Control& control, const ColumnHeading& column) {
        int number = 1;
        for (const ui::Control* other : shown_) {
            if (other != &control && other->Top() < control.Top() && Focusable(*other) &&
                &other->Parent() == &control.Parent() && AsNamer(*other) == nullptr &&
                ColumnOf(*other) == column && RowHead(*other) == nullptr) {
                ++number;
            }
        }
        return number;
    }

    // A buddy makes an "&" in the label's text a mnemonic mark that hides it; such a label
    // stays untied, as what it shows comes first.
    void Tie(const ui::Label& label, QWidget* buddy) const {
        auto* widget = qobject_cast<QLabel*>(widgetOf_(label));
        if (widget == nullptr) return;
        if (widget->text().contains(QLatin1Char('&'))) buddy = nullptr;
        if (widget->buddy() != buddy) widget->setBuddy(buddy);
    }

    const ui::Form& form_;
    const WidgetLookup& widgetOf_;
    std::vector<const ui::Control*> all_;
    std::vector<const ui::Control*> shown_;
    std::map<std::string, int> shownCaptions_;
    std::map<const ui::Control*, std::string> names_;
    std::map<const ui::Control*, std::optional<ColumnHeading>> columns_;
    std::map<const ui::Control*, const ui::Control*> buddies_;
    std::map<const ui::Control*, const ui::Control*> blockHeadings_;
};

}  // namespace

void NameControls(const ui::Form& form, const WidgetLookup& widgetOf) {
    Namer(form, widgetOf).Apply();
}

bool ChangesNames(const ui::Component& component, ui::Property property) {
    switch (property) {
        case ui::Property::Caption:
        case ui::Property::Visible:
        case ui::Property::Bounds:
        case ui::Property::Font:
        case ui::Property::Hint:
        case ui::Property::AccessibleName:
            return true;
        case ui::Property::Text:
            return dynamic_cast<const ui::Memo*>(&component) != nullptr;
        default:
            return false;
    }
}

}  // namespace qtui
