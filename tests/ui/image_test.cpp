// The image control: it fills its form's client area and tells the backend of a new picture.
#include "platform/ui/image.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx/recording_bitmap.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace {

// Counts only Content notices and ignores every other property.
class ContentCounter : public ui::Observer {
  public:
    int changes = 0;
    void PropertyChanged(ui::Component&, ui::Property p) override {
        if (p == ui::Property::Content) ++changes;
    }
};

using ImageTest = uitest::UiTest;

// A client-aligned image must match the form's client size after SetBounds and must start without
// a picture.
TEST_F(ImageTest, FillsTheClientAreaAndReportsEachNewPicture) {
    uitest::PlainForm& form = NewForm();
    auto& image = form.Add<ui::Image>("Image1");
    image.SetAlign(ui::Align::Client);
    form.SetBounds(0, 0, 600, 500);
    EXPECT_EQ(image.Width(), form.ClientWidth());
    EXPECT_EQ(image.Height(), form.ClientHeight());
    EXPECT_EQ(image.Picture(), nullptr);

    ContentCounter counter;
    app.AddObserver(counter);
    // The unique_ptr is moved into the image, so the raw pointer kept beforehand is how the test
    // checks that the same bitmap is shown.
    auto picture = std::make_unique<gfx::RecordingBitmap>(30, 20);
    const gfx::Bitmap* shown = picture.get();
    image.SetPicture(std::move(picture));
    EXPECT_EQ(image.Picture(), shown);
    // Setting a picture must send exactly one Content notice.
    EXPECT_EQ(counter.changes, 1);
    app.RemoveObserver(counter);
}

}  // namespace
