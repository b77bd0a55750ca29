#include "Engine/Scene3D/Solids.h"
#include "Platform/Disk/DiskFiles.h"
#include "Platform/OffscreenQml.h"
#include "Platform/View3D/ModelPart.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DTextureData>
#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

/// The scene's own material of a part, with the texture that shows the part's picture or text.
struct PartTextureTest : testing::Test {
    struct Shown {
        std::unique_ptr<MeshObject> object;
        std::unique_ptr<QObject> material;

        QQuick3DTextureData& Texture() const {
            QObject* own = material->property("own").value<QObject*>();
            return *own->property("textureData").value<QQuick3DTextureData*>();
        }
    };

    static void SetUpTestSuite() { OffscreenQml::Start(); }
    static void TearDownTestSuite() { OffscreenQml::Stop(); }

    std::unique_ptr<QObject> Load(const QString& file, const QVariantMap& properties = {}) {
        QQmlComponent component(&engine, QUrl::fromLocalFile(scene + file));
        std::unique_ptr<QObject> made(component.createWithInitialProperties(properties));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        return made;
    }

    /// A flat plate of this width over height, with a text on it, or none.
    static std::unique_ptr<MeshObject> Plate(float aspect, const std::string& text) {
        return std::make_unique<MeshObject>([aspect] { return Quad(aspect, 1); },
                                            MeshObject::Materials{{.finish = Finish::Print, .text = text}});
    }

    static Drawn DrawnOf(const MeshObject& object) { return {&object, 0, object.GetMesh(), glm::mat4(1)}; }

    /// A part made for the plate alone, as a view makes a new one: its texture can only be right.
    Shown Fresh(float aspect, const std::string& text) {
        Shown shown{Plate(aspect, text), nullptr};
        auto* part = new ModelPart(Finish::Print);
        part->setParent(&parts);
        part->Show(DrawnOf(*shown.object));
        shown.material = Load("PartMaterial.qml", {{"part", QVariant::fromValue(part)},
                                                   {"blank", QVariant::fromValue(blank.get())}});
        return shown;
    }

    const QString scene = QString::fromStdString(ShareFolder()) + "/scene/view3d/";
    QQmlEngine engine;
    QObject parts;
    std::unique_ptr<QObject> blank = Load("PartTexture.qml");
};

TEST_F(PartTextureTest, APooledPartIsNeverPaintedForItsNewShapeWithItsOldMaterial) {
    // Each step hands one pooled part the next plate, as a view does when a model changes. The last plates
    // are so thin or so narrow that a lettering could not be laid out for their shape as it is.
    const std::pair<float, std::string> plates[] = {
        {4, "Corvane"}, {1, "AB"}, {1e9f, ""}, {1e9f, "Corvane"}, {1e-9f, "Corvane"}, {4, "Corvane"},
    };
    Shown pooled = Fresh(plates[0].first, plates[0].second);
    auto* part = pooled.material->property("part").value<ModelPart*>();
    for (std::size_t step = 1; step < std::size(plates); ++step) {
        const auto& [aspect, text] = plates[step];
        const QByteArray before = pooled.Texture().textureData();
        const Shown wanted = Fresh(aspect, text);
        SCOPED_TRACE(testing::Message()
                     << "plate " << step << ", aspect " << aspect << ", \"" << text << '"');

        // Whatever the texture holds whenever the part tells of a change is the old picture or the new one.
        QList<QByteArray> seen;
        const auto look = [&] { seen += pooled.Texture().textureData(); };
        const QMetaObject::Connection connections[] = {
            QObject::connect(part, &ModelPart::shapeChanged, look),
            QObject::connect(part, &ModelPart::materialChanged, look),
        };
        pooled.object = Plate(aspect, text);
        part->Show(DrawnOf(*pooled.object));
        for (const auto& connection : connections)
            QObject::disconnect(connection);

        for (const QByteArray& pixels : seen)
            EXPECT_TRUE(pixels == before || pixels == wanted.Texture().textureData());
        EXPECT_EQ(pooled.Texture().size(), wanted.Texture().size());
        EXPECT_EQ(pooled.Texture().textureData(), wanted.Texture().textureData());
    }
}

TEST_F(PartTextureTest, ALetteringOfAnyShapeStaysWithinTheTexturesLimits) {
    // The text is laid out 160 pixels high, on a texture whose sides are powers of two up to 1024.
    const std::pair<float, QSize> cases[] = {
        {4, {512, 128}}, {1, {128, 128}}, {1e9f, {1024, 128}}, {1e-9f, {1, 128}}, {3.4e38f, {1024, 128}},
    };
    for (const auto& [aspect, size] : cases) {
        const Shown shown = Fresh(aspect, "Corvane");
        EXPECT_EQ(shown.Texture().size(), size) << "aspect " << aspect;
    }
    EXPECT_EQ(Fresh(1e9f, "").Texture().size(), QSize(1, 1)) << "a part with no text or picture is blank";
}

} // namespace
} // namespace corvane::platform
