// The whole headless UI model in one include.
#pragma once

#include "platform/ui/application.hpp"
#include "platform/ui/buttons.hpp"
#include "platform/ui/caption_text.hpp"
#include "platform/ui/clipboard.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/panels.hpp"
#include "platform/ui/string_grid.hpp"
#include "platform/ui/text_controls.hpp"
