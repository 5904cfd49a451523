import { useEffect, useRef, type KeyboardEvent } from 'react';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { TabContent } from './TabContent';
import type { PageRegistry } from './page-routes';

export interface TabWorkspaceProps {
  registry: PageRegistry;
}

function domId(kind: 'tab' | 'panel', id: string) {
  return `${kind}-${id.replace(/[^A-Za-z0-9_-]/g, '_')}`;
}

/** Left and Right walk the strip; Delete closes the focused tab. */
function onStripKeyDown(event: KeyboardEvent<HTMLDivElement>) {
  if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
  const tabs = Array.from(event.currentTarget.querySelectorAll<HTMLElement>('[role="tab"]'));
  const index = tabs.findIndex((tab) => tab === document.activeElement);
  if (index < 0) return;
  event.preventDefault();
  const step = event.key === 'ArrowRight' ? 1 : -1;
  tabs[(index + step + tabs.length) % tabs.length]?.focus();
}

/** Scrolls the strip sideways just enough to show the whole tab. */
function revealTab(strip: HTMLElement, tab: HTMLElement) {
  const shown = strip.getBoundingClientRect();
  const box = tab.getBoundingClientRect();
  if (box.left < shown.left) strip.scrollLeft -= shown.left - box.left;
  else if (box.right > shown.right) strip.scrollLeft += box.right - shown.right;
}

const pixelsPerWheelLine = 16;

/** A mouse wheel turns vertically; over the strip it scrolls the tabs sideways. */
function scrollStripByWheel(strip: HTMLElement, event: WheelEvent) {
  const delta = Math.abs(event.deltaX) > Math.abs(event.deltaY) ? event.deltaX : event.deltaY;
  if (delta === 0 || strip.scrollWidth <= strip.clientWidth) return;
  event.preventDefault();
  const scale = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? pixelsPerWheelLine : 1;
  strip.scrollLeft += delta * scale;
}

/**
 * The tab strip over one mounted page per open tab. Hidden pages stay mounted, so their
 * state, data and timers live on while another tab is in front.
 */
export function TabWorkspace({ registry }: TabWorkspaceProps) {
  const openTabs = useWorkspaceStore((state) => state.openTabs);
  const activeTabId = useWorkspaceStore((state) => state.activeTabId);
  const setActiveTab = useWorkspaceStore((state) => state.setActiveTab);
  const closeTab = useWorkspaceStore((state) => state.closeTab);
  const stripRef = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const strip = stripRef.current;
    if (!strip) return;
    // Not a React handler: those are passive and could not keep the page from scrolling.
    const onWheel = (event: WheelEvent) => scrollStripByWheel(strip, event);
    strip.addEventListener('wheel', onWheel, { passive: false });
    return () => strip.removeEventListener('wheel', onWheel);
  }, []);

  // However many tabs are open and however narrow the window grows, the one in front is in sight.
  useEffect(() => {
    const strip = stripRef.current;
    if (!strip) return;
    const revealActive = () => {
      const active = strip.querySelector<HTMLElement>('.tab.active');
      if (active) revealTab(strip, active);
    };
    revealActive();
    const observer = new ResizeObserver(revealActive);
    observer.observe(strip);
    return () => observer.disconnect();
  }, [activeTabId, openTabs.length]);

  return (
    <>
      <div
        ref={stripRef}
        className="tab-bar"
        role="tablist"
        aria-label="Open pages"
        onKeyDown={onStripKeyDown}
      >
        {openTabs.map((tab) => {
          const active = tab.id === activeTabId;
          return (
            <div
              key={tab.id}
              className={active ? 'tab active' : 'tab'}
              role="presentation"
              onClick={() => setActiveTab(tab.id)}
            >
              <button
                type="button"
                role="tab"
                id={domId('tab', tab.id)}
                className="tab-label"
                title={tab.title}
                aria-selected={active}
                aria-controls={domId('panel', tab.id)}
                onKeyDown={(event) => {
                  if (event.key === 'Delete') closeTab(tab.id);
                }}
              >
                {tab.title}
              </button>
              <button
                type="button"
                className="tab-close"
                aria-label={`Close ${tab.title}`}
                title="Close"
                onClick={(event) => {
                  event.stopPropagation();
                  closeTab(tab.id);
                }}
              >
                ×
              </button>
            </div>
          );
        })}
      </div>
      <div className="workspace">
        {openTabs.map((tab) => (
          <div
            key={tab.id}
            id={domId('panel', tab.id)}
            role="tabpanel"
            aria-labelledby={domId('tab', tab.id)}
            className="tab-panel"
            hidden={tab.id !== activeTabId}
          >
            <TabContent id={tab.id} params={tab.params} registry={registry} />
          </div>
        ))}
      </div>
    </>
  );
}
