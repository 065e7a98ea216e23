// A canvas change listener that records each reported area and passes it on to the listener
// it replaced, so a test can watch a canvas without cutting it off from its window.
#pragma once

#include "platform/graphics/Canvas.h"

#include <vector>

class TCanvasChangeLog : public TCanvasChangeListener {
public:
    explicit TCanvasChangeLog(TCanvas& canvas)
        : FCanvas(canvas)
        , FNext(canvas.ChangeListener())
    {
        canvas.SetChangeListener(this);
    }
    ~TCanvasChangeLog() { FCanvas.SetChangeListener(FNext); }
    TCanvasChangeLog(const TCanvasChangeLog&) = delete;
    TCanvasChangeLog& operator=(const TCanvasChangeLog&) = delete;

    void CanvasChanged(const TRect& surfaceRect) override
    {
        Rects.push_back(surfaceRect);
        if (FNext)
            FNext->CanvasChanged(surfaceRect);
    }

    std::vector<TRect> Rects;

private:
    TCanvas& FCanvas;
    TCanvasChangeListener* FNext;
};
