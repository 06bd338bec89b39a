/*
 * Stands in for the standard colour, font and picture dialogs in tests. Each call first records
 * what the dialog was preset with (the initial colour or font, or the picture title and folder),
 * then takes the next scripted answer from its queue through Next. A queued nullopt and an
 * exhausted queue both come back as a cancel. The constructor installs the object and the
 * destructor removes it, so it answers only while in scope.
 */
#pragma once

#include "platform/StandardDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Standard dialogs for tests: answers from queues (cancel when empty),
// with what each dialog was preset with recorded. Installs itself for its
// lifetime.
class ScriptedStandardDialogs final : public StandardDialogs {
public:
    ScriptedStandardDialogs() { SetStandardDialogs(this); }
    ~ScriptedStandardDialogs() override { SetStandardDialogs(nullptr); }

    std::optional<ColorRef> ChooseColor(ColorRef initial) override {
        colorPresets.push_back(initial);
        return Next(colors);
    }
    std::optional<FontChoice> ChooseFont(const FontChoice& initial) override {
        fontPresets.push_back(initial);
        return Next(fonts);
    }
    std::optional<std::string> ChoosePicture(const std::string& title, const std::string&,
                                             const std::string& folder) override {
        pictureTitles.push_back(title);
        pictureFolders.push_back(folder);
        return Next(pictures);
    }

    std::deque<std::optional<ColorRef>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<std::optional<std::string>> pictures;
    std::vector<ColorRef> colorPresets;
    std::vector<FontChoice> fontPresets;
    std::vector<std::string> pictureTitles;
    std::vector<std::string> pictureFolders;

private:
    // The answer is copied before pop_front; with colors holding {C, nullopt}, the first call
    // returns C, the second a cancel, and every later call a cancel as well.
    template <typename T> static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto answer = queue.front();
        queue.pop_front();
        return answer;
    }
};
