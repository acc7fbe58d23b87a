#pragma once
// A device that keeps every command of every page it is given (and asked for), each as its
// stream: equal streams are equal commands, so pages made twice can be compared command by
// command, as a reader of the printout would see them.

#include "platform/core/stream.h"
#include "platform/stream/componentwriter.h"
#include "reportengine/repDevice.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"

#include <string>
#include <vector>

class CommandLog : public TRepDevice {
public:
    using TRepDevice::TRepDevice;
    std::vector<std::vector<std::string>> pages;

    void ReceivePage(TRepPage *Page) override
    {
        TRepDevice::ReceivePage(Page);
        if (Page->Calculating || !PageInRange())
            return;
        std::vector<std::string> commands;
        for (int i = 0; i < Page->DrawCommandCount(); ++i) {
            TMemoryStream stream;
            TComponentWriter(&stream).WriteRootComponent(Page->DrawCommands(i));
            commands.emplace_back(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
        }
        pages.push_back(commands);
    }
};
