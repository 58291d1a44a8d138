/*
 * Checks how cameras, textures and canvases adapt to the size they are given. Each test shows a
 * small scene, lets one step pass so that the fitting can happen, and reads the sizes back.
 */
#include <QQuickWindow>

#include "StageFixture.h"
#include "foundation/camera/CameraFitting.h"
#include "platform/runtime/Scenes.h"

using CameraFitting = StageFixture;

TEST_F(CameraFitting, ATallScreenShowsNoMoreThanSixteenByNine) {
  // The size is half the visible height in whole pixels. Width 1080 allows 1080 * 16 / 9 = 1920,
  // so 960 even on a taller screen; 1200 x 1601 is below that limit and gives 1601 / 2 = 800.
  const std::pair<QSize, double> screens[] = {
      {{1080, 1920}, 960}, {{1080, 2400}, 960}, {{1081, 2400}, 960}, {{1200, 1601}, 800}};
  for (const auto& [screen, size] : screens) {
    stage.Window().resize(screen);
    const auto* camera =
        Show<Camera>("Camera { height: 480; world: scenery; Item { id: scenery } CameraResizer {} }");
    Step();
    EXPECT_NEAR(camera->orthographicSize, size, 0.001);
    // 240 is half the camera's height of 480, so a size of 960 scales the world to 0.25.
    EXPECT_NEAR(camera->world->scale(), 240 / size, 0.001);
  }
}

TEST_F(CameraFitting, ATextureIsDrawnOnceAtTheScreensSizeAndReleased) {
  auto* camera = Show<Camera>(R"(Camera { id: camera; anchors.fill: parent; targetTexture: RenderTexture {}
    Rectangle { anchors.fill: parent; color: "red" } CameraAspectFitter { cam: camera } })");
  Step();
  const QImage& pixels = camera->targetTexture->pixels;
  EXPECT_EQ(pixels.size(), stage.Window().size());
  EXPECT_EQ(pixels.pixelColor(pixels.rect().center()), QColor(Qt::red));
  // pixels refers to the texture's own image, so the next check sees the release.
  Destroy(FindComponent<CameraAspectFitter>(camera));
  EXPECT_TRUE(pixels.isNull());
}

TEST_F(CameraFitting, TheRootCanvasFollowsEachNewScenesCamera) {
  const auto* canvas = Show<CameraCanvas>("CameraCanvas { id: root; SingletonCanvas { canvas: root } }");
  // The second width shows that the root canvas moves on to the new camera and does not stay with
  // the first.
  for (const int width : {300, 500}) {
    auto* scene = Show<Scene>(QString(R"(Scene { CameraCanvas { id: own; CameraSetter { canvas: own } }
      Camera { width: %1; height: 100 } })")
                                  .arg(width));
    Scenes::Loaded.Raise(scene);
    Step();
    EXPECT_EQ(canvas->width(), width);
    EXPECT_EQ(FindComponent<CameraCanvas>(scene)->width(), width);
  }
}
