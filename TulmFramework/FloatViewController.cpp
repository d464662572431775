#include "FloatViewController.h"

void FloatViewController::viewWillAppear(bool) {
    if (m_delegate) m_delegate->showPage(m_pageIndex);
}
