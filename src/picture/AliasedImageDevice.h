#pragma once

#include <QImage>
#include <QPaintDevice>
#include <memory>

namespace picture {

class AliasingEngine;

// A paint device that draws into a QImage without antialiasing, whatever the code painting on it
// asks for: Qt SVG switches antialiasing on for every element it draws, and a piece of artwork
// must hold only the document's own colours. Every state change and drawing call is handed to an
// ordinary painter on the image, with the smoothing hints taken out.
class AliasedImageDevice final : public QPaintDevice {
public:
    explicit AliasedImageDevice(QImage& image);
    ~AliasedImageDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QImage& image_;
    std::unique_ptr<AliasingEngine> engine_;
};

}  // namespace picture
