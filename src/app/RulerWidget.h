#pragma once

#include "core/DeviceMapping.h"

#include <QImage>
#include <QWidget>

// One of the two rulers along the page view. The ticks are drawn into a
// bitmap of the screen's device pixels that is redrawn only when the page
// area, the zoom, the origin or the screen changed; the pointer's mark is
// drawn over it inverted.
class TRulerWidget : public QWidget {
    Q_OBJECT
public:
    // Along the page view that `view` maps.
    TRulerWidget(Qt::Orientation orientation, const ScreenMapping& view, QWidget* parent);

    // Redraws the bitmap unless it was drawn for the same view (the cache);
    // `force` spoils the cache first.
    void DrawRuler(bool force = false);
    // The pointer's mark at this device pixel along the ruler (the page
    // area's device pixels), or none at -1.
    void SetMark(int position);
    int Mark() const { return mark; }
    const QImage& Picture() const { return picture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct CacheKey {
        int width = -1, height = -1;
        double ratio = 0;
        double zoom = 0, originX = -1, originY = -1;
        bool zeroBased = false;
        double contentLeft = 0, contentTop = 0;
        double pageWidth = 0, pageHeight = 0;
        bool operator==(const CacheKey&) const = default;
    };
    Qt::Orientation orientation;
    const ScreenMapping& view;
    QImage picture;
    CacheKey cache;
    int mark = -1;
};
