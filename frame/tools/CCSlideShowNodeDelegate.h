#pragma once

// Told on which page a slide show came to rest.
class CCSlideShowNodeDelegate {
public:
    virtual void slideShowDidStopAtPage(int page) = 0;

protected:
    ~CCSlideShowNodeDelegate() = default;
};
