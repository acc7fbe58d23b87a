/*
 * Runs a callback from a repeating Qt timer that starts on construction.
 */
#include "platform/core/ticker.h"

#include <QTimer>

struct TTicker::Private {
    QTimer timer;
};

TTicker::TTicker(int ms, std::function<void()> tick) : d_(std::make_unique<Private>())
{
    d_->timer.setInterval(ms);
    QObject::connect(&d_->timer, &QTimer::timeout, std::move(tick));
    d_->timer.start();
}

// Defined here because unique_ptr needs the complete Private to delete it.
TTicker::~TTicker() = default;

void TTicker::Stop() { d_->timer.stop(); }
