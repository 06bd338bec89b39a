#pragma once

#include "app/MountrixWindow.h"

#include <memory>
#include <string>

class TPageAreaWidget;

// The main window started on a copy of the sample album in a temporary work
// directory, showing the page with the most mounts in a page area of the
// given size; every question it asks is answered No. Closing it removes the
// work directory without saving anything.
class BenchWindow {
public:
    BenchWindow(int areaWidth, int areaHeight);
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    TMountrix& Window() { return *window; }
    TPageAreaWidget& Area() { return *area; }

private:
    std::string work;
    std::unique_ptr<TMountrix> window;
    TPageAreaWidget* area = nullptr;
};
