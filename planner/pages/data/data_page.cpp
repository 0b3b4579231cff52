// Filling, reading, refusing and leaving a data page.
#include "planner/pages/data/data_page.hpp"

#include "platform/ui/text_controls.hpp"

namespace pages {

DataPage::DataPage(const ui::FormInit& init, Planner& planner, const PageInfo& info)
    : Page(init, planner, info) {}

// The read always runs, so every value it could parse is stored even when the exit is refused; the
// return is true only when the page actually moved.
bool DataPage::ValidatedLeaveTo(int target) {
    const bool accepted = ReadPage();
    const std::optional<int> next = ExitTarget(accepted, target);
    if (next) LeaveTo(*next);
    return next.has_value();
}

void DataPage::FillPage() {
    FillFields(fields_);
    FillMore();
}

// ReadMore runs before the unreadable check, so it follows refused reads too; CheckPage only ever
// sees a reading whose texts all parsed.
bool DataPage::ReadPage() {
    const FieldReading reading = ReadRows();
    ReadMore();
    if (reading.Unreadable) return Refuse(DataEntryError);
    return CheckPage(reading);
}

FieldReading DataPage::ReadRows() { return ReadFields(fields_); }

bool DataPage::CheckPage(const FieldReading&) { return true; }

bool DataPage::Refuse(std::string_view text) {
    Message(ui::MessageKind::Error, std::string(text));
    return false;
}

std::optional<int> DataPage::ExitTarget(bool accepted, int target) {
    if (!accepted) return std::nullopt;
    return target;
}

void DataPage::SetInstructions(ui::Memo& memo, std::string text) {
    instructionMemo_ = &memo;
    instructions_ = std::move(text);
}

// Page's own creation runs first; the memo gets its text only if SetInstructions named one.
void DataPage::FormCreate() {
    Page::FormCreate();
    if (instructionMemo_ != nullptr) instructionMemo_->SetText(instructions_);
}

// If ExitTarget gives nothing even for an accepted read, the close still goes to CloseTarget.
void DataPage::FormClose() {
    // The close query has read and accepted the page already.
    LeaveTo(ExitTarget(true, CloseTarget()).value_or(CloseTarget()));
}

}  // namespace pages
