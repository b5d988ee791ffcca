/*
 * Turns lists of pictures into an Animation and plays it on a Sprite as a Tween. The factories
 * resolve each file or frame name up front, so playback only maps the tween's progress to a frame
 * index. animate() copies the frames, and the Animation need not outlive the tween.
 */
#include "engine/Animation.hpp"

#include "engine/Actions.hpp"
#include "engine/Assets.hpp"
#include "engine/FrameCache.hpp"
#include "engine/Sprite.hpp"
#include "engine/TextureCache.hpp"

#include <cmath>

namespace engine {

// Clamping delay to at least 0 and loops to at least 1 keeps duration() from going negative.
Animation::Animation(std::vector<SpriteFrame> frames, float delay, int loops)
    : m_frames(std::move(frames)), m_delay(delay < 0 ? 0 : delay), m_loops(loops < 1 ? 1 : loops)
{
}

Animation Animation::fromFiles(const std::vector<FilePart>& files, float delay, int loops)
{
    std::vector<SpriteFrame> frames;
    for (const FilePart& f : files) {
        Texture* t = TextureCache::get(f.path);
        frames.push_back(f.rect ? SpriteFrame::ofTexture(t, f.path, *f.rect) : SpriteFrame::ofTexture(t, f.path));
    }
    return Animation(std::move(frames), delay, loops);
}

Animation Animation::fromFrames(const std::vector<std::string>& names, float delay, int loops)
{
    std::vector<SpriteFrame> frames;
    for (const std::string& n : names) {
        if (const SpriteFrame* f = FrameCache::frame(n)) {
            frames.push_back(*f);
        } else {
            // An unknown name still adds a frame, so the count and the timing of the other frames
            // stay as requested.
            Assets::reportMissing(n, "frame", {64, 64});
            frames.push_back(SpriteFrame::ofTexture(TextureCache::placeholder({64, 64}), n, {0, 0, 64, 64}));
        }
    }
    return Animation(std::move(frames), delay, loops);
}

double Animation::duration() const
{
    return static_cast<double>(m_frames.size()) * m_delay * m_loops;
}

namespace {

class Animate final : public Tween {
public:
    explicit Animate(const Animation& a) : Tween(a.duration()), m_frames(a.frames()), m_delay(a.delay()) {}
    void update(double t) override
    {
        if (!m_sprite || m_frames.empty())
            return;
        // The last frame is the default for the end and for a zero delay. Without the t < 1 test,
        // 4 frames in 2 loops would end at k = 8, and 8 % 4 would jump back to frame 0.
        std::size_t index = m_frames.size() - 1;
        if (t < 1.0 && m_delay > 0) {
            const double time = t * duration();
            // The quotient can land just under a whole number, hence the epsilon before the floor.
            // With 4 frames of 0.5 s in 2 loops, t = 0.625 gives 2.5 s, k = 5 and frame 1 of the
            // second loop.
            const auto k = static_cast<std::size_t>(std::floor(time / m_delay + Action::kEpsilon));
            index = k % m_frames.size();
        }
        if (index != m_shown) {
            m_shown = index;
            m_sprite->setSpriteFrame(m_frames[index]);
        }
    }

private:
    void capture(Node* n) override
    {
        // A node that is not a Sprite gives null, and update() then does nothing. The -1 matches
        // no index, so the next update sets its frame.
        m_sprite = dynamic_cast<Sprite*>(n);
        m_shown = static_cast<std::size_t>(-1);
    }
    std::vector<SpriteFrame> m_frames;
    double m_delay;
    Sprite* m_sprite = nullptr;
    std::size_t m_shown = static_cast<std::size_t>(-1);
};

} // namespace

TweenPtr animate(const Animation& animation) { return std::make_unique<Animate>(animation); }

} // namespace engine
