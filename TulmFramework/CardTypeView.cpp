#include "CardTypeView.h"

cardTypeView::cardTypeView(const CGRect& frame) : CardGridView(frame, "点卡类型：") {}

void cardTypeView::report(long row) {
    if (m_delegate) m_delegate->cardItemSelectedAtIndex(row);
}
