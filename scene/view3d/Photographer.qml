pragma Singleton
import QtQuick
import Corvane

// Takes the still pictures of all models in one view beyond the window's edge, one a frame, and keeps the latest.
Item {
    id: photographer

    readonly property int keptPhotos: 60
    // Small pictures are taken at twice their size, which smooths their fine detail.
    readonly property int smallPicture: 320
    // By key. A Map would do, but removing from one overruns its table in Qt 6.4.
    property var photos: Object.create(null)
    // The keys of `photos`, from the longest unused to the latest.
    property var recent: []
    property var queue: []
    // The driver waits for whatever is `drawing` before it takes a screenshot.
    property bool drawing: false

    function request(picture: Item, windowContent: Item) {
        parent = windowContent;
        if (handOver(picture) || queue.includes(picture))
            return;
        queue.push(picture);
        if (!drawing)
            takeNext();
    }

    function handOver(picture): bool {
        const key = picture.key();
        const photo = photos[key];
        if (photo) {
            keep(key, photo);
            picture.photo = photo.source;
        }
        return photo !== undefined;
    }

    function keep(key: string, photo) {
        const at = recent.indexOf(key);
        if (at >= 0)
            recent.splice(at, 1);
        recent.push(key);
        photos[key] = photo;
        if (recent.length > keptPhotos) {
            const oldestKey = recent.shift();
            photos[oldestKey].destroy();
            delete photos[oldestKey];
        }
    }

    // While it waited, a card may have been destroyed, which leaves it no methods. Taking a picture can last
    // several frames, so none is taken before a list has appeared or while it scrolls.
    function stillWanted(picture): bool {
        if (picture?.atRest?.())
            return !handOver(picture);
        picture?.postpone?.();
        return false;
    }

    function takeNext() {
        while (queue.length > 0 && !stillWanted(queue[0]))
            queue.shift();
        drawing = queue.length > 0;
        if (drawing)
            take(queue[0]);
        else
            Qt.callLater(putAway);
    }

    // Between runs of photographs, the studio with its models and their pictures would only take memory.
    function putAway() {
        if (drawing || !room.active)
            return;
        room.active = false;
        Memory.screenClosed();
    }

    function take(picture) {
        room.active = true;
        const studio = room.item;
        const key = picture.key();
        const zoom = (picture.pixels.height < smallPicture ? 2 : 1) / Screen.devicePixelRatio;
        studio.width = picture.pixels.width * zoom;
        studio.height = picture.pixels.height * zoom;
        studio.show(picture);
        drawing = studio.grabToImage(grab => {
            keep(key, holder.createObject(photographer, { source: grab.url }));
            takeNext();
        }, picture.pixels);
    }

    x: -width - 1
    width: room.item?.width ?? 0
    visible: drawing

    Loader {
        id: room
        active: false
        sourceComponent: Studio {}
    }

    // A grab is freed after its callback, but its pixels last while an image shows them.
    Component {
        id: holder
        Image { visible: false }
    }
}
