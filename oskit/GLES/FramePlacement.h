#pragma once

// Where a frame of one size shows in a window of another: scaled at the frame's own aspect ratio
// as large as the window allows, centred, with bars where it does not fill.
struct FramePlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static FramePlacement fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight);
    // The frame pixel a window position shows; positions on the bars lie outside the frame.
    void toFrame(int frameWidth, int frameHeight, float& windowX, float& windowY) const;
};
