#pragma once

#include <QString>

// The picture file of one imported page: "page-001.png" for the first page,
// numbered from 1 with at least three digits and as many more as the page
// count needs, so that the names sort in page order.
class PageFileName
{
public:
    static QString of(int pageIndex, int pageCount);
};
