// Shows the gallery of widgets in a window.
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/desktop/Window.h"
#include "gallery/Gallery.h"

int main() {
    engine::Log::SetEcho(engine::Log::Echo::Failures);
    const bool ran = engine::Log::Guard([] {
        engine::Window window;
        Gallery::Open();
        window.Run();
        engine::Scene::Shutdown();
    });
    return ran ? 0 : 1;
}
