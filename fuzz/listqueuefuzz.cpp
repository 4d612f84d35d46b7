#include "fuzzentries.h"
#include "fuzzinput.h"

#include "autoshow/listqueue.h"

int FuzzListQueue(const std::uint8_t *data, std::size_t size)
{
    ListQueue queue(FuzzInput::write(QStringLiteral("pictures.lst"), data, size));
    queue.load();
    const QStringList entries = queue.entries();
    // One full pass hands out every entry in order; the next starts over.
    for (const QString &entry : entries)
        FuzzInput::check(queue.takeHead() == entry, "entries come out in file order");
    FuzzInput::check(queue.takeHead() == entries.value(0), "an empty queue reads its file again");
    return 0;
}
